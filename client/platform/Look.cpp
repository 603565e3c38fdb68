/*
 * Plain drawing that stands in for the game's art, plus the lookup that decides which look an item
 * is painted with. Callers ask for the look through the item's scene when they need it, so an item
 * picks up another look simply by being on another scene. One shared constant object serves every
 * caller that finds no look of its own.
 */
#include "Look.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

namespace platform {

QPixmap Look::picture(const QString&, const QSizeF& size) const {
  // An empty size gives one transparent pixel instead of a null pixmap.
  QPixmap px(size.isEmpty() ? QSize(1, 1) : size.toSize());
  px.fill(Qt::transparent);
  return px;
}

// Goes through the virtual picture(), so a look that overrides only that still reports the
// matching size, at the cost of drawing it.
QSize Look::pictureSize(const QString& name, const QSizeF& size) const { return picture(name, size).size(); }

QFont Look::font(int pixelSize, bool bold) const {
  QFont f;
  // Qt accepts only pixel sizes above zero.
  f.setPixelSize(std::max(1, pixelSize));
  f.setBold(bold);
  return f;
}

QColor Look::colour(Colour colour) const {
  switch (colour) {
    case Colour::Accent: return Qt::lightGray;
    case Colour::AccentDark: return Qt::darkGray;
    case Colour::Field: return Qt::white;
    case Colour::ButtonText: return Qt::black;
    case Colour::ButtonTextPressed: return Qt::black;
    case Colour::ButtonBevel: return Qt::transparent;
  }
  return Qt::black;
}

void Look::paintBackground(QPainter& p, const QRectF& r, const QString&) const { p.fillRect(r, Qt::darkBlue); }

void Look::paintPanel(QPainter& p, const QRectF& r, const QString&, const QString& label) const {
  p.fillRect(r, Qt::lightGray);
  if (!label.isEmpty()) p.drawText(r, Qt::AlignCenter, label);
}

void Look::paintButton(QPainter& p, const QRectF& r, bool pressed, bool selected) const {
  p.fillRect(r, pressed || selected ? Qt::darkGray : Qt::gray);
}

void Look::paintSelectionHalo(QPainter& p, const QRectF& r) const { p.fillRect(r, Qt::white); }

const Look& Look::plain() {
  static const Look look;
  return look;
}

const Look& Look::of(const QGraphicsItem* item) {
  // The scene must derive from LookHolder as well as QGraphicsScene for this cast to succeed; a
  // null scene simply gives null.
  const auto* holder = item ? dynamic_cast<const LookHolder*>(item->scene()) : nullptr;
  return holder && holder->look ? *holder->look : plain();
}

}  // namespace platform
