#pragma once
// Where the map lies on the stage: the reference area, the picture's ratio,
// the drag bounds and the scroll target. Stage pixels throughout.
#include <QPointF>
#include <QSizeF>

namespace state {
struct DeviceFacts;
}

namespace worldmap {

struct MapFrame {
  static constexpr double kScale = 3;           // the container's enlargement
  static constexpr double kPictureSide = 1000;  // the map picture's own pixels
  static constexpr double kExtent = 3000;       // the draggable square, whatever the picture's size
  static constexpr double kExitInset = 160;     // the exit button's left edge, from the reference width
  static constexpr double kExitTop = 24;

  QSizeF ref;      // refW x refH: 1024 x 768 on an iPad, else the stage
  double mdx = 0;  // the map's horizontal shift

  static MapFrame of(const state::DeviceFacts& device);

  // r = min(refH / 1000, refW / 1000, 1): the picture is 1000 r container pixels wide.
  double ratio() const;
  // The container's position after a drag, kept inside the draggable square (x up to mdx,
  // y up to 0). On a reference area larger than the square the map stays at its top left.
  QPointF clamp(QPointF pos) const;
  // The container's position that brings a dot (its top-left corner in the dot layer)
  // to the middle of the reference area, never past the map's top-left corner.
  QPointF scrollTarget(QPointF dotTopLeft) const;
  QPointF exitButtonPos() const { return QPointF(ref.width() - kExitInset, kExitTop); }
};

}  // namespace worldmap
