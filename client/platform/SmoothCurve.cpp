#include "SmoothCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double length(const QPointF& v) { return std::hypot(v.x(), v.y()); }

QPointF unit(const QPointF& v) {
  const double l = length(v);
  return l > 0 ? v / l : QPointF();
}

// The handles of an inner point: before it (towards the previous point) and after it.
struct Handles {
  QPointF in, out;
};

Handles innerHandles(const QPointF& prev, const QPointF& at, const QPointF& next, double tension, double angleFactor) {
  const QPointF a = at - prev, b = next - at;
  const double la = length(a), lb = length(b);
  if (la == 0 || lb == 0) return {at, at};
  QPointF tangent = unit(unit(a) + unit(b));
  // A full reversal has no bisector: the curve leaves along the way it goes on.
  if (tangent.isNull()) tangent = unit(b);
  const double cosine = std::clamp(QPointF::dotProduct(a, b) / (la * lb), -1.0, 1.0);
  const double turn = std::acos(cosine) / M_PI;  // 0 straight on, 1 back the same way
  const double k = (2.0 / 3.0) * tension * (1 - angleFactor * turn);
  return {at - tangent * (la * k), at + tangent * (lb * k)};
}

}  // namespace

std::vector<CubicSegment> smoothCurve(const std::vector<QPointF>& p, double tension, double angleFactor) {
  std::vector<CubicSegment> out;
  const std::size_t n = p.size();
  if (n < 2) return out;
  if (n == 2) {
    const QPointF third = (p[1] - p[0]) / 3.0;
    out.push_back({p[0], p[0] + third, p[1] - third, p[1]});
    return out;
  }
  std::vector<Handles> h(n);
  for (std::size_t i = 1; i + 1 < n; ++i) h[i] = innerHandles(p[i - 1], p[i], p[i + 1], tension, angleFactor);
  // The ends aim at their neighbour's handle, so the first and last segments bend into the curve.
  h[0].out = p[0] + (h[1].in - p[0]) * tension;
  h[n - 1].in = p[n - 1] + (h[n - 2].out - p[n - 1]) * tension;
  out.reserve(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) out.push_back({p[i], h[i].out, h[i + 1].in, p[i + 1]});
  return out;
}

}  // namespace platform
