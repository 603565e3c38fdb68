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
  quint32 state_;
  qreal rand01();
};

}  // namespace platform
