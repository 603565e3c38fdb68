#pragma once
// A small round badge with a centred label: red, or green for the online mark.
// Its origin is the disc's centre.
#include "platform/DisplayObject.h"

#include <QColor>

namespace platform {
class TextField;
}

namespace ui {

class LabeledCircle : public platform::DisplayObject {
  Q_OBJECT
 public:
  static constexpr unsigned kGreen = 65280;   // 0x00FF00
  static constexpr unsigned kRed = 16711680;  // 0xFF0000

  // Adds itself to `where` with its centre at (x, y).
  LabeledCircle(qreal radius, const QString& label, qreal x, qreal y, platform::DisplayObject* where, int green = 0);

  void setRadius(qreal radius);
  void setLabel(const QString& label);
  qreal radius() const { return radius_; }
  QString label() const;
  QColor discColour() const { return QColor::fromRgb(gr == 1 ? kGreen : kRed); }

  QRectF boundingRect() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  int gr = 0;
  platform::TextField* tf = nullptr;

 private:
  qreal radius_ = 0;
};

}  // namespace ui
