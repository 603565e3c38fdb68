#pragma once
// A dialog box button: a text field whose label sits on the game's raised plate,
// which darkens while the pointer is down.
#include "platform/TextField.h"

namespace ui {

class BoxButton : public platform::TextField {
  Q_OBJECT
 public:
  static constexpr qreal kWidth = 280;
  static constexpr qreal kHeight = 70;
  static constexpr unsigned kColour = 0x0044AA;

  // Labels longer than four characters are set smaller so they fit the plate.
  static int labelSize(const QString& label) { return label.size() > 4 ? 55 : 65; }

  BoxButton(const QString& label, platform::PointerHandler onPress, platform::DisplayObject* parent);
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 protected:
  void pressedChanged(bool pressed) override;

 private:
  bool pressed_ = false;
};

}  // namespace ui
