/*
 * Builds the card lists and drives the large card screen. createLists() makes the lists with their
 * containers; getItemById() finds a catalogue record and hands it to pitemdo(), which fills the
 * texts, loads the picture, places the screen and, when pitemanim is 1, plays a two-part turn that
 * ends in cardAnim1(). The turn's timer and tween, the press handler and the current picture are
 * shared between showings, so each new showing stops or replaces the former ones before setting up
 * its own.
 */
#include "Cards.h"

#include "Item.h"
#include "ListItem.h"
#include "SpriteItem.h"
#include "Catalogue.h"
#include "art/Art.h"
#include "cache/NetClassFactory.h"
#include "layout/Durations.h"
#include "platform/Filters.h"
#include "platform/Picture.h"
#include "platform/ScreenBuilder.h"
#include "platform/Screens.h"
#include "platform/ScrollPane.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "platform/Tween.h"
#include "state/DeviceFacts.h"
#include "state/Session.h"
#include "text/Trad.h"

namespace cards {

namespace {

// The names of a catalogue list: an object with `items`, each with a `name`.
QStringList names(const Json& list) {
  // Accepts the entries bare as well as wrapped: a value that is not an object is iterated as it
  // is.
  const Json& entries = list.is_object() ? json::at(list, "items") : list;
  QStringList out;
  json::forEach(entries, [&](const Json& e) { out << json::text(json::at(e, "name")); });
  return out;
}

QString capitalised(const QString& s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); }

}  // namespace

CardsView CardsView::resolve(platform::Screens& s) {
  using platform::ScrollPane;
  using platform::TextField;
  CardsView v;
  v.onfight = s.need<platform::Screen>("onfight");
  v.bag = s.need<platform::Screen>("bag");
  v.market = s.need<platform::Screen>("market");
  v.pitem = s.need<platform::Screen>("pitem");
  v.mySP = s.need<ScrollPane>("onfight.mySP");
  v.mySP2 = s.need<ScrollPane>("onfight.mySP2");
  v.mySP3 = s.need<ScrollPane>("onfight.mySP3");
  v.mySP4 = s.need<ScrollPane>("onfight.mySP4");
  v.myLib = s.need<ScrollPane>("bag.myLib");
  v.myBag = s.need<ScrollPane>("bag.myBag");
  v.myMLib = s.need<ScrollPane>("market.myMLib");
  v.myMSold = s.need<ScrollPane>("market.myMSold");
  v.myMMarket = s.need<ScrollPane>("market.myMMarket");
  v.pimg = s.need<platform::DisplayObject>("pitem.pimg");
  v.bcard = s.need<platform::DisplayObject>("pitem.bcard");
  v.nameg = s.need<TextField>("pitem.nameg");
  v.levelg = s.need<TextField>("pitem.levelg");
  v.actiong = s.need<TextField>("pitem.actiong");
  v.nbuseg = s.need<TextField>("pitem.nbuseg");
  v.typeg = s.need<TextField>("pitem.typeg");
  v.optg = s.need<TextField>("pitem.optg");
  v.descg = s.need<TextField>("pitem.descg");
  return v;
}

// env_ holds references to the catalogue, loaders, session and pressActions, so these must outlive
// it and any copy made of it.
Cards::Cards(Context context) : c(std::move(context)), env_{c.catalogue, c.loaders, c.web, c.session, pressActions} {
  Item::setStatic();
}

Cards::~Cards() {
  // The timeout and the press handler both capture this, so they go first; either one running
  // later would use a destroyed object.
  platform::Timers::clear(cardAnimTimer_);
  stopPitemPress();
  // A container with a parent item or a scene belongs to that owner and is left to it. The
  // QPointer is null when the owner has already deleted it.
  for (const QPointer<SpriteItem>& c : ownContainers_)
    if (c && !c->parentItem() && !c->scene()) delete c.data();
}

// The returned list is owned by lists_, and its new container comes back through box. A gear needs
// both a pane and a name: "c1" passes an empty name and gets none, while "lib" reuses the child
// called "mlibgear" or makes one.
ListItem* Cards::makeList(const QString& name, SpriteItem*& box, platform::Screen* sc, platform::ScrollPane* pane,
                          const QString& gearName) {
  box = new SpriteItem(name);
  platform::Clip* gear = nullptr;
  if (pane && !gearName.isEmpty()) {
    gear = sc->childAs<platform::Clip>(gearName);
    if (!gear) gear = new platform::Clip(art::picture("gear2", QSizeF(64, 64)), gearName);
  }
  lists_.push_back(std::make_unique<ListItem>(name, env_, box, sc, pane, gear));
  if (!pane) ownContainers_.push_back(box);
  return lists_.back().get();
}

void Cards::createLists() {
  // A second call changes nothing, so list and container pointers handed out earlier stay in use.
  if (!lists_.empty()) return;
  const CardsView& v = c.view;
  myLReady = makeList("c1", container, v.onfight, v.mySP, {});
  myLMyInused = makeList("c2", container2, v.onfight, v.mySP2, {});
  myLYourInused = makeList("c3", container3, v.onfight, v.mySP3, {});
  myLOnTrans = makeList("c4", container4, v.onfight, v.mySP4, {});
  myLLib = makeList("lib", containerLib, v.bag, v.myLib, "mlibgear");
  myLBag = makeList("bag", containerBag, v.bag, v.myBag, "mbaggear");
  myMLLib = makeList("mlib", containerMLib, v.market, v.myMLib, "mmlibgear");
  myMLSold = makeList("msold", containerMSold, v.market, v.myMSold, "mmsoldgear");
  myMLMarket = makeList("mmarket", containerMMarket, v.market, v.myMMarket, "mmmarketgear");
}

const Json* Cards::findBigDb(const Json& id) const { return c.catalogue.findBigDb(id); }

Item* Cards::newItem() { return new Item(env_); }

void Cards::getItemById(const Json& id) {
  const Json* record = findBigDb(id);
  if (!record) return;
  // The copy frees pitemdo() from depending on the catalogue keeping the record in place while it
  // works.
  const Json copy = *record;
  pitemdo(copy);
}

// The lists are searched in this order and the first match wins; a null list is skipped.
Item* Cards::findItemGlobal(const QString& cardName) const {
  for (ListItem* list : {myLReady, myLMyInused, myLYourInused})
    if (list)
      if (Item* card = list->findItem(cardName)) return card;
  return nullptr;
}

// All four bounds are exclusive: (251, 1) is inside, while x = 250 or y = 65 is not.
bool Cards::inZoomArea(const QPointF& p) { return p.x() > 250 && p.x() < 300 && p.y() > 0 && p.y() < 65; }

// The result says whether the press fell in the zoom area, not whether a card was shown: it is
// true for an unknown id too.
bool Cards::checkZoom(const platform::PointerEvent& e, const QString& id, const QString& mode) {
  if (!inZoomArea(e.localPos)) return false;
  if (mode == "sock") {
    if (c.getItemSock) c.getItemSock(id);
  } else
    getItemById(json::fromQString(id));
  return true;
}

// The names are joined without a separator: "ab" and "Cd" give "ABCD".
QString Cards::characteristics(const Json& item) {
  QString out;
  for (const QString& n : names(json::at(item, "lstCarac"))) out += n.toUpper();
  return out;
}

// Types "fire" and "rare" give a first line "Fire - Rare "; that line is written even when there
// are no types. The effects are listed only when the record has no description of its own.
QString Cards::describe(const Json& item) {
  QStringList types;
  for (const QString& n : names(json::at(item, "lstType"))) types << capitalised(n);
  QString out = types.join(" - ") + " \n";
  const QStringList conditions = names(json::at(item, "lstEquipCondition"));
  if (!conditions.isEmpty()) out += conditions.join(" - ") + "\n";
  const QString desc = json::text(json::at(item, "desc"));
  if (!desc.isEmpty()) {
    out += desc;
  } else {
    QStringList effects;
    const Json& list = json::at(item, "lstItemEffect");
    json::forEach(list.is_object() ? json::at(list, "items") : list, [&](const Json& effect) {
      QString e = json::text(json::at(effect, "name"));
      // Each condition gets its own brackets: "Burn" with "night" and "rain" becomes
      // "Burn(night)(rain)".
      for (const QString& c : names(json::at(effect, "lstEffectCondition"))) e += "(" + c + ")";
      effects << e;
    });
    out += effects.join(" - ");
  }
  if (!json::at(item, "lstItemBound").is_null())
    out += Trad::english(Text::BoundLabel) + names(json::at(item, "lstItemBound")).join(" - ");
  return out;
}

// A text of 50 characters still gets size 50; one of 51 gets 40.
int Cards::descriptionFontSize(const QString& description) { return description.size() > 50 ? 40 : 50; }

void Cards::stopPitemPress() {
  // Zero stands for no handler, so a repeated call returns at once.
  if (!pitemPress_) return;
  if (platform::Screen* pitem = c.view.pitem) pitem->removeHandler(pitemPress_);
  pitemPress_ = 0;
}

void Cards::loadLargePicture(const QString& pimg) {
  platform::DisplayObject* area = c.view.pimg;
  if (conteneurImagePID) {
    if (platform::DisplayObject* parent = conteneurImagePID->parentObject()) parent->removeChild(conteneurImagePID);
    conteneurImagePID->deleteLater();
  }
  if (!area) return;
  auto* pic = new platform::Picture("conteneurImagePID");
  pic->setScaleXY(0.83, 0.65);
  area->addChild(pic);
  conteneurImagePID = pic;
  const QString address = c.web.address(pimg);
  if (address.isEmpty()) return;
  // Another card may replace this picture before the download ends. The pointer is then null or
  // still names the removed picture, so the late pixmap cannot land on the new one.
  QPointer<platform::Picture> target(pic);
  // The loader is dropped at once and lives on through its callbacks. The release is part of the
  // address, so a cache-aware loader keeps a separate file for each: "a.png?5" is stored as
  // "a.png__hatena__5".
  c.loaders.createLoader()->load(
      address + "?" + c.session.releasedb,
      [target](const QPixmap& pm) {
        if (target) target->setPixmap(pm);
      },
      [] {});
}

// Every child but the last in drawing order: the face when `face`, else only the
// characteristics stay (the card's back is shown over them).
void Cards::showFace(bool face) {
  platform::Screen* pitem = c.view.pitem;
  if (!pitem) return;
  const QList<platform::DisplayObject*> kids = pitem->children();
  for (int i = 0; i + 1 < kids.size(); ++i) kids[i]->setVisible(face || kids[i] == c.view.optg);
  // Set after the loop, which has just given the back the same visibility as the face if it is
  // among those children.
  platform::setShown(c.view.bcard, !face);
}

// The turn happens about the stage centre: x moves with the horizontal scale.
void Cards::turn(qreal fromScaleX, qreal toScaleX) {
  platform::Screen* pitem = c.view.pitem;
  if (!pitem) return;
  if (turnTween_) turnTween_->stop();
  const qreal centreX = c.device.stageCentre().x();
  // With the centre at 500 and a width of 200, scale 1 puts x at 400 and scale 0 puts it at 500,
  // so the left edge meets the centre as the card narrows.
  const qreal w = pitem->ownSize().width();
  pitem->setScaleX(fromScaleX);
  pitem->setX(centreX - w * fromScaleX / 2);
  turnTween_ = platform::Tween::to(pitem, {{"scaleX", toScaleX}, {"x", centreX - w * toScaleX / 2}},
                                   durations::kCardTurn, platform::Ease::QuadOut);
}

void Cards::stopTurn() {
  // Stopping the tween alone is not enough: the pending timeout would still call cardAnim1() and
  // show the screen again.
  platform::Timers::clear(cardAnimTimer_);
  cardAnimTimer_ = 0;
  if (turnTween_) turnTween_->stop();
}

void Cards::pitemdo(const Json& item) {
  platform::Screen* pitem = c.view.pitem;
  // A reply without a record (an unknown card) leaves the screen as it was.
  if (!pitem || !item.is_object()) return;
  // The old turn and handler end before anything is changed, so showing a second card over the
  // first leaves one handler and one turn.
  stopTurn();
  // 1. a press anywhere closes it
  stopPitemPress();
  pitemPress_ = pitem->addPressHandler([this](platform::PointerEvent&) {
    // Closed while the back still turns: neither the turn nor the face may bring it back.
    stopTurn();
    if (c.rewClean) c.rewClean();
  });
  // 2.
  loadLargePicture(json::text(json::at(item, "pimg")));
  // 3.
  const CardsView& v = c.view;
  const std::pair<platform::TextField*, const char*> values[] = {
      {v.nameg, "name"}, {v.levelg, "level"}, {v.actiong, "action"}, {v.nbuseg, "nbuse"}, {v.typeg, "type"}};
  for (const auto& [field, key] : values)
    if (field) field->setText(json::text(json::at(item, key)));
  platform::setShown(v.bcard, false);
  // 4., 5.
  if (v.optg) v.optg->setText(characteristics(item));
  const QString description = describe(item);
  if (v.descg) v.descg->setText(description);
  // 6.
  const QSizeF size = pitem->ownSize();
  // The offsets use the scaled size: 400 by 600 about a centre of (500, 400) becomes 500 by 720,
  // placed at (250, 40).
  pitem->setScaleXY(1.25, 1.2);
  const QPointF centre = c.device.stageCentre();
  pitem->setPos(centre.x() - size.width() * 1.25 / 2, centre.y() - size.height() * 1.2 / 2);
  pitem->setVisible(true);
  pitem->bringToFront();
  // An earlier showing closed in mid-turn may have left these children hidden by showFace(false).
  const QList<platform::DisplayObject*> kids = pitem->children();
  for (int i = 0; i + 1 < kids.size(); ++i) kids[i]->setVisible(true);
  // The loop may have just shown the back along with the rest, so it is hidden again.
  platform::setShown(v.bcard, false);
  // 7.
  if (v.descg) v.descg->setFontSize(descriptionFontSize(description));
  // 8. rewards: the back narrows to nothing, then the face widens
  if (pitemanim != 1) return;
  // The turn replaces the horizontal scale of 1.25 with 1 and recentres x to match; the vertical
  // scale and y stay as set above.
  showFace(false);
  turn(1, 0);
  // The timeout lasts as long as the first tween, so the back is swapped for the face when the
  // card has narrowed to nothing.
  cardAnimTimer_ = platform::Timers::setTimeout(durations::kCardTurn, [this] {
    cardAnimTimer_ = 0;
    cardAnim1();
  });
}

void Cards::cardAnim1() {
  if (pitemanim != 1) return;
  platform::Screen* pitem = c.view.pitem;
  if (!pitem) return;
  pitem->setVisible(true);
  showFace(true);
  turn(0, 1);
}

void Cards::greyscale(platform::DisplayObject* obj) { platform::Filters::greyscale(obj); }

void Cards::hlMe(platform::DisplayObject* box) { platform::Filters::glow(box, QColor::fromRgb(0xFFFFFF), 18, 18); }

}  // namespace cards
