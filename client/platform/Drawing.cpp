/*
 * Keeps one vector path that grows with each curve until it is cleared, and paints it whole in the
 * line style set last, whatever style held when a curve was added.
 */
#include "Drawing.h"

#include "SmoothCurve.h"

#include <QPainter>

namespace platform {

Drawing::Drawing(const QString& name, QGraphicsItem* parent) : DisplayObject(name, parent) {}

void Drawing::clear() {
  prepareGeometryChange();
  path_ = QPainterPath();
  update();
}

void Drawing::lineStyle(qreal width, const QColor& colour) {
  width_ = width;
  colour_ = colour;
  update();
}

void Drawing::curveThrough(const std::vector<QPointF>& points, double tension, double angleFactor) {
  const std::vector<CubicSegment> segments = smoothCurve(points, tension, angleFactor);
  if (segments.empty()) return;
  prepareGeometryChange();
  // Starts a separate subpath, so no line joins this curve to the one before.
  path_.moveTo(segments.front().from);
  for (const CubicSegment& s : segments) path_.cubicTo(s.c1, s.c2, s.to);
  update();
}

QRectF Drawing::boundingRect() const {
  // Half the pen lies outside the path, and one more leaves room for smoothed edges: width 6 pads
  // by 4.
  const qreal pad = width_ / 2 + 1;
  return DisplayObject::boundingRect().united(path_.boundingRect().adjusted(-pad, -pad, pad, pad));
}

void Drawing::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  if (path_.isEmpty()) return;
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(QPen(colour_, width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p->setBrush(Qt::NoBrush);
  p->drawPath(path_);
}

}  // namespace platform
