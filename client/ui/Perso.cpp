/*
 * Assembles a player's portrait: picture, frame, name and level, scaled as one, with an optional
 * press action. The picture arrives later through a loader, so the widget is usable before it and
 * without it. The online mark is separate: the constructor only stores `online`, while `setOnline`
 * and `setOffline` create and delete the badge.
 */
#include "Perso.h"

#include "LabeledCircle.h"
#include "art/Art.h"
#include "cache/NetClassFactory.h"
#include "platform/Picture.h"
#include "platform/TextField.h"

namespace ui {

namespace {
// Returns a field without a parent; the caller sets its text and adds it.
platform::TextField* whiteText(const QString& name, int size, QRectF rect, bool wrap, int align) {
  auto* t = new platform::TextField(name);
  platform::TextFormat f;
  f.size = size;
  f.colour = QColor::fromRgb(16777215);
  f.align = align;
  t->setFormat(f);
  t->setWordWrap(wrap);
  t->setSize(rect.size());
  t->setPos(rect.topLeft());
  return t;
}
}  // namespace

Perso::Perso(const Json& userid_, const QString& pseudo, const QString& pimg, const QString& level,
             platform::PointerHandler onclick1, const PortraitSource& source, int online_)
    : platform::DisplayObject("Perso"), userid(userid_), online(online_) {
  // An explicit size makes the whole frame pressable.
  setSize(QSizeF(kFrameSize, kFrameSize));

  picture = new platform::Picture("picture");
  picture->setPos(5, 10);
  // Added before the frame, since siblings stack in the order they are added: the frame covers the
  // picture's edges, and name and level lie over both.
  addChild(picture);

  frame = new platform::Picture(art::picture("Persobck", QSizeF(kFrameSize, kFrameSize)), "Persobck");
  frame->setSize(QSizeF(kFrameSize, kFrameSize));
  addChild(frame);

  libtxt = whiteText("libtxt", 15, QRectF(5, 5, 180, 20), true, 0);
  libtxt->setText(pseudo);
  addChild(libtxt);

  liblvl = whiteText("liblvl", 25, QRectF(170, 15, 20, 30), false, 1);
  liblvl->setText(level);
  addChild(liblvl);

  setScaleXY(sc, sc);
  if (onclick1) addPressHandler(std::move(onclick1));
  loadPicture(source.loaders, pictureAddress(source.myhost, pimg));
}

void Perso::loadPicture(const cache::NetClassFactory& loaders, const QString& address) {
  // The loader keeps itself alive until it answers; the widget may be gone by then.
  if (address.isEmpty()) return;
  // The answer may come after the portrait has been deleted; the guarded pointer is then null and
  // the pixmap is dropped.
  QPointer<Perso> self(this);
  loaders.createLoader()->load(
      address,
      [self](const QPixmap& px) {
        if (self && self->picture) self->picture->setPixmap(px);
      },
      // A missing picture leaves the frame, name and level over an empty area.
      [] {});
}

void Perso::setOnline() {
  // Repeated calls keep the one mark. The new badge adds itself to this widget, and its last
  // argument makes it green.
  if (circleOn) return;
  circleOn = new LabeledCircle(10, QString(), 2 * width(), -5, this, 1);
}

void Perso::setOffline() {
  if (!circleOn) return;
  LabeledCircle* mark = circleOn;
  // Cleared before the badge is deleted, so `circleOn` never points at a dead one and a later
  // `setOnline` can make another.
  circleOn = nullptr;
  removeChild(mark);
  delete mark;
}

}  // namespace ui
