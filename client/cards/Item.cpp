/*
 * Builds one card's view and keeps its look and press actions in step with its state. create()
 * must run first: it copies the record, makes the box, hands this object to it as a child and
 * starts the picture load, which finishes later through a callback. The colour methods then add or
 * drop overlays on that box and set `state`. Actions are attached by name and resolved in the
 * shared registry at press time, so a handler can be replaced without touching the cards.
 */
#include "Item.h"

#include "CardEnv.h"
#include "Catalogue.h"
#include "ListItem.h"
#include "SpriteItem.h"
#include "art/Art.h"
#include "cache/NetClassFactory.h"
#include "platform/Picture.h"
#include "platform/TextField.h"
#include "state/Session.h"

#include <algorithm>
#include <limits>

namespace cards {

namespace {

platform::TextFormat& sharedFormat() {
  // One format serves all cards; setStatic() must fill it before a price label is made, as
  // setPrice() copies in whatever it holds.
  static platform::TextFormat f;
  return f;
}

bool isClick(const QString& eventType) { return eventType.contains("click", Qt::CaseInsensitive); }
// The prefix lets one action sit on both presses and clicks: "buy" is stored as "buy" for a press
// and "click:buy" for a click.
QString actionKey(const QString& name, const QString& eventType) { return isClick(eventType) ? "click:" + name : name; }

}  // namespace

Item::Item(const CardEnv& env) : env_(env) {}
Item::~Item() = default;

void Item::setStatic() { sharedFormat() = platform::TextFormat{QString(), 22, QColor::fromRgb(0xFFFFFF), 0, false}; }
const platform::TextFormat& Item::priceFormat() { return sharedFormat(); }

void Item::create(const Json& record) {
  if (boxMC) return;
  id = json::text(json::at(record, "id"));
  dbid = json::text(json::at(record, "dbid"));
  const long long price = json::integer(json::at(record, "price"));
  // A negative price becomes 0, and 3000000000 is capped at 2147483647 instead of wrapping in the
  // cast.
  balance = static_cast<int>(std::clamp<long long>(price, 0, std::numeric_limits<int>::max()));
  if (json::has(record, "equip")) equip = json::text(json::at(record, "equip"));
  if (const Json* entry = env_.catalogue.findBigDb(json::at(record, "id"))) pimg = json::text(json::at(*entry, "pimg"));
  // ListItem finds cards by this name, so copy 12 is "I12" both here and on the box.
  name = "I" + dbid;
  setObjectName(name);

  boxMC = new SpriteItem(name);
  boxMC->fillRect(QSizeF(kBoxWidth, kBoxHeight), QColor::fromRgb(0xFFFFFF), kCornerRadius);
  boxMC->item = this;
  setParent(boxMC);

  pic_ = new platform::Picture("pic");
  pic_->setScaleXY(kPictureScale, kPictureScale);
  boxMC->addChildAt(pic_, 0);
  loadPicture();

  setPrice(balance);
  boxMC->setBitmapCached(true);
}

void Item::setPrice(int price) {
  balance = std::max(0, price);
  if (!boxMC) return;
  if (balance == 0) {
    // Price 0 means no label at all; a later positive price builds a new one.
    if (myTextBox) delete myTextBox;
    myTextBox = nullptr;
    return;
  }
  if (!myTextBox) {
    myTextBox = new platform::TextField("price");
    // The label starts at x 300 and is 105 wide, so it ends at the box's right edge, 405.
    myTextBox->setSize(QSizeF(kBoxWidth - 300, 30));
    myTextBox->setPos(300, 10);
    // The zoom test reads positions on the picture, so the label must not catch presses.
    myTextBox->setPointerTransparent(true);
    boxMC->addChild(myTextBox);
  }
  myTextBox->setFormat(priceFormat());
  myTextBox->setText(QString::number(balance));
  boxMC->update();
}

void Item::loadPicture() {
  const QString url = env_.web.base() + "/image/itemmin/" + id + ".jpg?" + env_.session.releasedb;
  // The card may be deleted before the picture arrives; these pointers then turn null and the
  // callback does nothing.
  QPointer<platform::Picture> target(pic_);
  QPointer<SpriteItem> box(boxMC);
  env_.loaders.createLoader()->load(
      url,
      [target, box](const QPixmap& pm) {
        if (!target) return;
        target->setPixmap(pm);
        if (box) box->update();
      },
      [] {});
}

bool Item::pictureLoaded() const { return pic_ && pic_->loaded(); }

SpriteItem* Item::getDuplicate() const {
  if (!pictureLoaded()) return nullptr;
  auto* dup = new SpriteItem();
  dup->addChild(new platform::Picture(pic_->pixmap(), "pic"));
  return dup;
}

// Each slot holds at most one overlay: the previous one is dropped first, so repeated calls don't
// stack. Returns nullptr when there is no box yet.
platform::DisplayObject* Item::putOverlay(platform::DisplayObject*& slot, const QString& artName) {
  dropOverlay(slot);
  if (!boxMC) return nullptr;
  auto* overlay = new platform::Picture(art::picture(artName), artName);
  overlay->setScaleXY(kPictureScale, kPictureScale);
  boxMC->addChild(overlay);
  slot = overlay;
  return overlay;
}

void Item::dropOverlay(platform::DisplayObject*& slot) {
  if (!slot) return;
  if (boxMC) boxMC->removeChild(slot);
  // Deferred: the overlay may be the target of the press being handled.
  slot->deleteLater();
  slot = nullptr;
}

void Item::greyscale() { putOverlay(greyf, "Transgrey"); }

void Item::greenscale() {
  state = 1;
  // The green overlay takes presses itself, while the red one lets them through to the card.
  if (auto* o = putOverlay(greenf, "Transgreen")) o->setPointerTransparent(false);
}

void Item::redscale() {
  if (auto* o = putOverlay(redf, "Transred")) o->setPointerTransparent(true);
}

void Item::greyMe() {
  // showMe() clears all three overlays but also sets state to 1, so state must be set to 0 after
  // it.
  showMe();
  greyscale();
  state = 0;
}

void Item::redMe() {
  if (boxMC) boxMC->isRed = true;
  state = 1;
  redscale();
}

void Item::greenMe() {
  state = 1;
  if (boxMC) boxMC->isRed = false;
  greenscale();
}

void Item::showMe() {
  state = 1;
  if (boxMC) boxMC->isRed = false;
  dropOverlay(greyf);
  dropOverlay(greenf);
  dropOverlay(redf);
}

void Item::delMe() {
  if (_mylist) {
    // del() only schedules the box's deletion, so this object is still alive when it returns.
    const int index = _mylist->findIndice(this);
    if (index >= 0) _mylist->del(index);
  }
  _mylist = nullptr;
}

void Item::addAction(const QString& actionName, const QString& eventType) {
  const QString key = actionKey(actionName, eventType);
  // Attaching the same action twice is ignored, so one press can't run it twice and removeAction()
  // needs only one handle.
  if (!boxMC || actions_.contains(key)) return;
  // The handler captures the registry and not the card, so it stays valid if the action deletes
  // the card.
  PressActions* actions = &env_.pressActions;
  auto run = [actions, actionName](platform::PointerEvent& e) {
    // A copy: the action may change the registry or delete this card.
    const auto action = actions->value(actionName);
    if (action) action(e);
  };
  actions_.insert(key, isClick(eventType) ? boxMC->addClickHandler(run) : boxMC->addPressHandler(run));
}

void Item::removeAction(const QString& actionName, const QString& eventType) {
  const QString key = actionKey(actionName, eventType);
  auto it = actions_.find(key);
  if (it == actions_.end()) return;
  if (boxMC) boxMC->removeHandler(*it);
  actions_.erase(it);
}

bool Item::hasAction(const QString& actionName, const QString& eventType) const {
  return actions_.contains(actionKey(actionName, eventType));
}

}  // namespace cards
