#pragma once
// What the game's art gives the display layer: its pictures by name, its face,
// its palette, and how screens, panels and buttons are painted. The stage
// carries one look for everything on it; without one, plain drawing.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QGraphicsItem;
class QPainter;

namespace platform {

class Look {
 public:
  enum class Colour {
    Accent,             // a scroll bar's thumb
    AccentDark,         // borders of input fields, scroll arrows
    Field,              // the background of the screens' input fields
    ButtonText,         // labels on the button plate
    ButtonTextPressed,  // the same while it is pressed
    ButtonBevel,        // the light edge under a label
  };

  virtual ~Look() = default;
  // A named picture at the given size (its own size when empty).
  virtual QPixmap picture(const QString& name, const QSizeF& size) const;
  // The size in pixels of picture(name, size); a look that knows it without drawing says so.
  virtual QSize pictureSize(const QString& name, const QSizeF& size) const;
  // The face of every text.
  virtual QFont font(int pixelSize, bool bold) const;
  virtual QColor colour(Colour colour) const;
  // Backgrounds ("ink", "board", ...) and panels ("parchment", "equip:<icon>" showing `label`, ...).
  virtual void paintBackground(QPainter& p, const QRectF& r, const QString& style) const;
  virtual void paintPanel(QPainter& p, const QRectF& r, const QString& style, const QString& label) const;
  // The one button: a plate that darkens while pressed; a selected one sits pressed in, lit.
  virtual void paintButton(QPainter& p, const QRectF& r, bool pressed, bool selected = false) const;
  // The glow behind the chosen one of a row of icon buttons.
  virtual void paintSelectionHalo(QPainter& p, const QRectF& r) const;

  // Plain drawing: empty pictures, the default face.
  static const Look& plain();
  // The look of the stage an item is on; plain while it is on none.
  static const Look& of(const QGraphicsItem* item);
};

// A scene that carries a look (the stage's).
struct LookHolder {
  const Look* look = nullptr;
  virtual ~LookHolder() = default;
};

}  // namespace platform
