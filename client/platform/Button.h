#pragma once
// The game's button: a label on a raised plate that darkens while pressed,
// or an icon picture. Acts through the press/click handlers of DisplayObject.
#include "TextField.h"

#include <QPixmap>
#include <functional>

namespace platform {

class Button : public DisplayObject {
  Q_OBJECT
 public:
  explicit Button(const QString& name = {}, QGraphicsItem* parent = nullptr);
  void setLabel(const QString& label);
  QString label() const { return label_; }
  void setIcon(const QPixmap& icon);  // icon buttons draw no plate
  // The icon drawn when the button is first painted.
  void setIconSource(std::function<QPixmap()> draw);
  void setFontSize(int size) {
    fontSize_ = size;
    update();
  }
  // A lit look for the chosen one of a row of buttons (a filter that is on).
  void setSelected(bool selected);
  bool selected() const { return selected_; }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 protected:
  void pressedChanged(bool pressed) override {
    pressed_ = pressed;
    update();
  }

 private:
  QString label_;
  QPixmap icon_;
  std::function<QPixmap()> drawIcon_;
  int fontSize_ = 26;
  bool pressed_ = false;
  bool selected_ = false;
};

}  // namespace platform
