#pragma once
// A display object with a vector drawing of its own under its children: lines
// in the current line style, cleared as a whole.
#include "DisplayObject.h"

#include <QColor>
#include <QPainterPath>
#include <vector>

namespace platform {

class Drawing : public DisplayObject {
  Q_OBJECT
 public:
  explicit Drawing(const QString& name = {}, QGraphicsItem* parent = nullptr);

  void clear();
  void lineStyle(qreal width, const QColor& colour);
  // A smooth curve through the points (SmoothCurve.h); fewer than two draw nothing.
  void curveThrough(const std::vector<QPointF>& points, double tension, double angleFactor);
  const QPainterPath& path() const { return path_; }

  QRectF boundingRect() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  QPainterPath path_;
  qreal width_ = 1;
  QColor colour_ = Qt::black;
};

}  // namespace platform
