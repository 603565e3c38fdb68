#pragma once
// A smooth curve through a list of points: one cubic Bezier segment between
// each two neighbours, with handles along the bisector of each turn so that
// the curve passes through every point without a corner.
#include <QPointF>
#include <vector>

namespace platform {

struct CubicSegment {
  QPointF from, c1, c2, to;
};

// tension: 0 gives straight lines, 1 handles two thirds of their segment (0.5 is close to a
// Catmull-Rom curve). angleFactor: how much a sharp turn shortens its handles (0 never, 1 a
// full reversal leaves none), so that tight bends do not overshoot. Fewer than two points
// give no segment.
std::vector<CubicSegment> smoothCurve(const std::vector<QPointF>& points, double tension, double angleFactor);

}  // namespace platform
