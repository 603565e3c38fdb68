/*
 * Works out where a moving object would be drawn along its whole curve and shifts the path or the
 * target so that it stays in an area. curveBounds gives the box of the bare curve, and drawn
 * widens it by the object's extent. keptInside first decides on the horizontal direction, then
 * moves the three points by one common shift, which leaves the curve's shape unchanged.
 */
#include "StageBounds.h"

#include <algorithm>

namespace fight {

namespace {

// The extremes of one coordinate of the curve: its ends, and its turning point when it has one.
void span(qreal a, qreal c, qreal b, qreal& lo, qreal& hi) {
  lo = std::min(a, b);
  hi = std::max(a, b);
  // The rate of change is zero at t = (a - c) / (a - 2c + b). A zero denominator means the
  // coordinate runs at a constant rate, so the ends are the extremes. With a = 0, c = 10, b = 0, t
  // is 0.5 and v is 5: the curve reaches only halfway to the control point.
  const qreal denominator = a - 2 * c + b;
  if (denominator == 0) return;
  const qreal t = (a - c) / denominator;
  if (t <= 0 || t >= 1) return;
  const qreal v = (1 - t) * (1 - t) * a + 2 * t * (1 - t) * c + t * t * b;
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

// How far a span must move to lie inside [lo, hi]; a span too long for it keeps its start in.
qreal shiftInto(qreal from, qreal to, qreal lo, qreal hi) {
  if (from < lo) return lo - from;
  // With [0, 100] and a span 20..140, hi - to is -40 and lo - from is -20; the larger, -20, puts
  // the start at 0 and lets the end stick out.
  if (to > hi) return std::max(hi - to, lo - from);
  return 0;
}

QRectF drawn(const FloatPath& p, const QRectF& extent) {
  const QRectF c = curveBounds(p);
  // The sizes add up because the extent is drawn at every point of the curve; its top left may be
  // negative.
  return QRectF(c.topLeft() + extent.topLeft(), c.size() + extent.size());
}

}  // namespace

QRectF curveBounds(const FloatPath& p) {
  qreal x0, x1, y0, y1;
  span(p.start.x(), p.control.x(), p.end.x(), x0, x1);
  span(p.start.y(), p.control.y(), p.end.y(), y0, y1);
  return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

FloatPath keptInside(const FloatPath& path, const QRectF& extent, const QRectF& area) {
  FloatPath p = path;
  const QRectF r = drawn(p, extent);
  if (r.left() < area.left() || r.right() > area.right()) {
    FloatPath mirrored = p;
    mirrored.control.setX(2 * p.start.x() - p.control.x());
    mirrored.end.setX(2 * p.start.x() - p.end.x());
    const QRectF m = drawn(mirrored, extent);
    const auto overflow = [&area](const QRectF& b) {
      return std::max<qreal>(0, area.left() - b.left()) + std::max<qreal>(0, b.right() - area.right());
    };
    // Strictly less, so a path that overflows equally both ways keeps its own direction.
    if (overflow(m) < overflow(r)) p = mirrored;
  }
  const QRectF b = drawn(p, extent);
  const QPointF shift(shiftInto(b.left(), b.right(), area.left(), area.right()),
                      shiftInto(b.top(), b.bottom(), area.top(), area.bottom()));
  return {p.start + shift, p.control + shift, p.end + shift};
}

QPointF landingInside(const QPointF& target, const QSizeF& size, const QRectF& area) {
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires; an object wider than the area lands at its left edge.
  const qreal x = std::clamp(target.x(), area.left(), std::max(area.left(), area.right() - size.width()));
  const qreal y = std::clamp(target.y(), area.top(), std::max(area.top(), area.bottom() - size.height()));
  return QPointF(x, y);
}

}  // namespace fight
