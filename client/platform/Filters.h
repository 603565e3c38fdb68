#pragma once
// Filters on display objects: the grey colour matrix and the white glow.
// Each replaces the object's filter.
#include <QColor>

class QGraphicsItem;

namespace platform {

class Filters {
 public:
  // Red, green and blue each become a third of their sum; alpha unchanged.
  static void greyscale(QGraphicsItem* item);
  static void glow(QGraphicsItem* item, const QColor& colour, qreal blurX, qreal blurY, qreal opacity = 1.0);
  static void clear(QGraphicsItem* item);
  static bool hasGrey(QGraphicsItem* item);
  static bool hasGlow(QGraphicsItem* item);
};

}  // namespace platform
