/*
 * Sets a field's box, format, text and position before attaching it; with a null parent the field
 * comes back unattached, for the caller to place.
 */
#include "TextMessage.h"

#include "platform/TextField.h"

namespace ui {

platform::TextField* textMessage(const QString& value, int size, qreal x, qreal y, qreal width, qreal height,
                                 platform::DisplayObject* parent, unsigned colour) {
  auto* t = new platform::TextField("textMessage");
  t->setSize(QSizeF(width, height));
  t->setFormat({QString(), size, QColor::fromRgb(colour), 0, false});
  t->setText(value);
  t->setPos(x, y);
  if (parent) parent->addChild(t);
  return t;
}

}  // namespace ui
