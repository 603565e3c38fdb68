#pragma once
// Keeps the board's animations on the stage: the server's positions and the random drift of a
// stat picture are meant for the middle of the board, and a portrait sits near the stage's edge.
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace fight {

// A quadratic curve from `start` pulled towards `control`, ending at `end`.
struct FloatPath {
  QPointF start, control, end;
};

// The smallest rectangle holding the whole curve.
QRectF curveBounds(const FloatPath& path);

// `extent` is what the moving object draws, relative to its position; `area` where it must stay.
// A drift that would carry it past a side turns the other way (mirrored about the start); what
// still sticks out moves the whole path in.
FloatPath keptInside(const FloatPath& path, const QRectF& extent, const QRectF& area);

// Where an object of `size` flying to `target` must land to stay whole inside `area`.
QPointF landingInside(const QPointF& target, const QSizeF& size, const QRectF& area);

}  // namespace fight
