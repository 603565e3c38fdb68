#pragma once
// Flames drawn around a display object, advanced one step per frame tick.
#include "DisplayObject.h"

#include <QColor>
#include <vector>

namespace platform {

class FireEffect : public DisplayObject {
  Q_OBJECT
 public:
  FireEffect(const QSizeF& size, quint32 seed = 7);
  // What burns, in the effect's coordinates (the middle of the effect until set): the flames rise
  // from its bottom edge and lick up its sides.
  void setCore(const QRectF& core);
  void advanceFlames();  // one frame
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  struct Spark {
    QPointF pos;
    QPointF vel;
    qreal life;
    qreal size;
  };
  std::vector<Spark> sparks_;
  QRectF core_;
  quint32 state_;
  qreal rand01();
};

}  // namespace platform
