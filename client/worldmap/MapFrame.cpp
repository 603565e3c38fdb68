/*
 * Fixes the reference area once per device, then derives ratio, drag bounds and scroll target from
 * it.
 */
#include "MapFrame.h"

#include "state/DeviceFacts.h"

#include <algorithm>
#include <cmath>

namespace worldmap {

MapFrame MapFrame::of(const state::DeviceFacts& device) {
  MapFrame f;
  f.ref = device.iPad() ? QSizeF(1024, 768) : QSizeF(device.myStageWidth, device.myStageHeight);
  f.mdx = device.mdx;
  return f;
}

double MapFrame::ratio() const { return std::min({ref.height() / kPictureSide, ref.width() / kPictureSide, 1.0}); }

// The upper bound is applied last, so it wins when left or top turns positive; with ref 1024 x
// 768, x stays within -1976..mdx.
QPointF MapFrame::clamp(QPointF pos) const {
  const double left = -(kExtent - ref.width()), top = -(kExtent - ref.height());
  return QPointF(std::min(std::max(pos.x(), left), mdx), std::min(std::max(pos.y(), top), 0.0));
}

QPointF MapFrame::scrollTarget(QPointF dot) const {
  return QPointF(std::trunc(std::min(0.0, ref.width() / 2 - dot.x())) + mdx,
                 std::trunc(std::min(0.0, ref.height() / 2 - dot.y())));
}

}  // namespace worldmap
