/*
 * Screens and panels hand their painting to the look of their stage. Those that act as backdrops
 * take their extent from the stage's visible area instead of their own size, so their bounds
 * change whenever that area does, and the stage must call visibleAreaChanged() then.
 */
#include "Screen.h"

#include "Look.h"
#include "Stage.h"

namespace platform {

namespace {

// A backdrop's bounds: its own and the visible area of its stage.
QRectF bled(const QGraphicsItem* item, const QRectF& own) {
  // With an own rectangle from 0 to 800 and a visible area from -100 to 900, the bounds run from
  // -100 to 900. They must contain all that paint() covers, or Qt leaves stale pixels behind.
  const QRectF visible = visibleAreaOf(item);
  return visible.isEmpty() ? own : own | visible;
}

// Where a backdrop paints: the visible area (its own rectangle while on no stage).
QRectF painted(const QGraphicsItem* item, const QRectF& own) {
  const QRectF visible = visibleAreaOf(item);
  return visible.isEmpty() ? own : visible;
}

}  // namespace

Screen::Screen(const QString& name, const QSizeF& size, const QString& background)
    : DisplayObject(name), background_(background) {
  setSize(size);
  // A screen without a background does not ask for presses here, as it paints nothing that could
  // be pressed.
  if (!background_.isEmpty()) setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF Screen::boundingRect() const {
  const QRectF own = DisplayObject::boundingRect();
  return background_.isEmpty() ? own : bled(this, own);
}

void Screen::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  if (background_.isEmpty()) return;
  Look::of(this).paintBackground(*p, painted(this, DisplayObject::boundingRect()), background_);
}

void Screen::visibleAreaChanged() {
  if (background_.isEmpty()) return;
  // boundingRect() depends on the stage, so the scene has to be told that its stored bounds no
  // longer hold; update() alone would only repaint.
  prepareGeometryChange();
  update();
}

Panel::Panel(const QString& name, const QSizeF& size, const QString& style, const QString& label)
    : DisplayObject(name), style_(style), label_(label) {
  setSize(size);
  setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF Panel::boundingRect() const {
  const QRectF own = DisplayObject::boundingRect();
  return backdrop() ? bled(this, own) : own;
}

void Panel::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF own = DisplayObject::boundingRect();
  // An ordinary panel keeps to its own rectangle; only a "bg:" style spreads over the visible
  // area.
  Look::of(this).paintPanel(*p, backdrop() ? painted(this, own) : own, style_, label_);
}

void Panel::visibleAreaChanged() {
  if (!backdrop()) return;
  prepareGeometryChange();
  update();
}

}  // namespace platform
