#include "Screen.h"

#include "Look.h"

namespace platform {

Screen::Screen(const QString& name, const QSizeF& size, const QString& background)
    : DisplayObject(name), background_(background) {
  setSize(size);
  if (!background_.isEmpty()) setAcceptedMouseButtons(Qt::LeftButton);
}

void Screen::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  if (background_.isEmpty()) return;
  Look::of(this).paintBackground(*p, boundingRect(), background_);
}

Panel::Panel(const QString& name, const QSizeF& size, const QString& style, const QString& label)
    : DisplayObject(name), style_(style), label_(label) {
  setSize(size);
  setAcceptedMouseButtons(Qt::LeftButton);
}

void Panel::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  Look::of(this).paintPanel(*p, boundingRect(), style_, label_);
}

}  // namespace platform
