/*
 * Paints a group of items as one picture and lets a child cut holes in it. The effect set by
 * LayerGroup renders the item and its children to a pixmap, and EraseShape clears pixels of that
 * pixmap; outside a group it would clear the view's own. followShown() ties the visibility of
 * items together through signals.
 */
#include "Layer.h"

#include <QGraphicsEffect>
#include <QPainter>

namespace platform {

namespace {

// Draws the item and its children through one pixmap. Device coordinates keep
// the pixmap to what the view shows, however large the children are.
class LayerEffect : public QGraphicsEffect {
 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    const QPixmap composed = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (composed.isNull()) return;
    const QTransform world = painter->worldTransform();
    // The pixmap and its offset are in device coordinates already; the world transform would move
    // and scale them a second time.
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, composed);
    painter->setWorldTransform(world);
  }
};

}  // namespace

LayerGroup::LayerGroup(const QString& name, QGraphicsItem* parent) : DisplayObject(name, parent) {
  setGraphicsEffect(new LayerEffect);
}

EraseShape::EraseShape(const QSizeF& size, Form form, const QString& name, QGraphicsItem* parent)
    : DisplayObject(name, parent), form_(form) {
  setSize(size);
}

void EraseShape::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->save();
  // DestinationOut removes what is already drawn according to the source's alpha, so the brush
  // must be opaque but its colour is irrelevant.
  p->setCompositionMode(QPainter::CompositionMode_DestinationOut);
  p->setRenderHint(QPainter::Antialiasing, form_ == Form::Ellipse);
  p->setPen(Qt::NoPen);
  p->setBrush(Qt::black);
  if (form_ == Form::Ellipse)
    p->drawEllipse(boundingRect());
  else
    p->drawRect(boundingRect());
  p->restore();
}

void followShown(DisplayObject* follower, DisplayObject* leader, DisplayObject* cover) {
  if (!follower || !leader) return;
  // The cover may be deleted first; the pointer then turns null and stops hiding the follower.
  const QPointer<DisplayObject> hider(cover);
  const auto update = [follower, leader, hider] {
    follower->setVisible(leader->isVisible() && !(hider && hider->isVisible()));
  };
  update();
  QObject::connect(leader, &QGraphicsObject::visibleChanged, follower, update);
  if (cover) QObject::connect(cover, &QGraphicsObject::visibleChanged, follower, update);
}

}  // namespace platform
