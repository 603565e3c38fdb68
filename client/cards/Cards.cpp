#include "Cards.h"

#include "Item.h"
#include "ListItem.h"
#include "SpriteItem.h"
#include "app/Gogogo.h"
#include "art/Art.h"
#include "cache/NetClassFactory.h"
#include "fight/Fight.h"
#include "platform/Filters.h"
#include "platform/Picture.h"
#include "platform/ScreenBuilder.h"
#include "platform/ScrollPane.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "platform/Tween.h"

namespace cards {

namespace {

constexpr int kTurnMs = 1000;

// The names of a catalogue list: an object with `items`, each with a `name`.
QStringList names(const Json& list) {
  const Json& entries = list.is_object() ? json::at(list, "items") : list;
  QStringList out;
  json::forEach(entries, [&](const Json& e) { out << json::text(json::at(e, "name")); });
  return out;
}

QString capitalised(const QString& s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); }

// Equal keys for every pair of ids that json::looseEqual holds equal.
QString looseKey(const Json& id) {
  if (id.is_string()) {
    bool ok = false;
    const double d = json::text(id).trimmed().toDouble(&ok);
    return ok ? "n" + json::text(Json(d)) : "s" + json::text(id);
  }
  if (id.is_number()) return "n" + json::text(Json(id.get<double>()));
  return "o" + json::dump(id);
}

}  // namespace

Cards::Cards(Gogogo& main) : m(main) { Item::setStatic(); }

Cards::~Cards() {
  platform::Timers::clear(cardAnimTimer_);
  stopPitemPress();
  for (const QPointer<SpriteItem>& c : ownContainers_)
    if (c && !c->parentItem() && !c->scene()) delete c.data();
}

const QStringList& Cards::equipKeys() {
  static const QStringList keys{"eguild", "ehead",     "efeet",     "eneck",     "ebody",     "erarm",
                                "elarm",  "egauntlet", "erfinger1", "erfinger2", "elfinger1", "elfinger2"};
  return keys;
}

ListItem* Cards::makeList(const QString& name, SpriteItem*& box, const QString& screenName, const QString& paneName,
                          const QString& gearName) {
  box = new SpriteItem(name);
  platform::Screen* sc = m.screen(screenName);
  auto* pane = sc ? sc->childAs<platform::ScrollPane>(paneName) : nullptr;
  platform::Clip* gear = nullptr;
  if (pane && !gearName.isEmpty()) {
    gear = sc->childAs<platform::Clip>(gearName);
    if (!gear) gear = new platform::Clip(art::picture("gear2", QSizeF(64, 64)), gearName);
  }
  lists_.push_back(std::make_unique<ListItem>(name, m, box, sc, pane, gear));
  if (!pane) ownContainers_.push_back(box);
  return lists_.back().get();
}

void Cards::createLists() {
  if (!lists_.empty()) return;
  myLReady = makeList("c1", container, "onfight", "mySP", {});
  myLMyInused = makeList("c2", container2, "onfight", "mySP2", {});
  myLYourInused = makeList("c3", container3, "onfight", "mySP3", {});
  myLOnTrans = makeList("c4", container4, "onfight", "mySP4", {});
  for (const QString& key : equipKeys())
    if (platform::DisplayObject* slot = m.ctl("bag." + key)) allequip.insert(key, slot);
  myLLib = makeList("lib", containerLib, "bag", "myLib", "mlibgear");
  myLBag = makeList("bag", containerBag, "bag", "myBag", "mbaggear");
  myMLLib = makeList("mlib", containerMLib, "market", "myMLib", "mmlibgear");
  myMLSold = makeList("msold", containerMSold, "market", "myMSold", "mmsoldgear");
  myMLMarket = makeList("mmarket", containerMMarket, "market", "myMMarket", "mmmarketgear");
}

void Cards::rebuildIndex() const {
  const Json& db = m.bigdb;
  const std::size_t size = json::count(db);
  const void* data = size ? static_cast<const void*>(&*db.begin()) : nullptr;
  const QString ends =
      size ? json::text(json::at(*db.begin(), "id")) + "|" + json::text(json::at(db.back(), "id")) : QString();
  if (size == indexedSize_ && data == indexedData_ && ends == indexedEnds_) return;
  index_.clear();
  if (db.is_array() || db.is_object())
    for (const Json& record : db) index_[looseKey(json::at(record, "id"))].push_back(&record);
  indexedSize_ = size;
  indexedData_ = data;
  indexedEnds_ = ends;
}

const Json* Cards::findBigDb(const Json& id) const {
  if (id.is_null()) return nullptr;
  rebuildIndex();
  auto it = index_.constFind(looseKey(id));
  if (it == index_.constEnd()) return nullptr;
  for (const Json* record : *it)
    if (json::looseEqual(json::at(*record, "id"), id)) return record;
  return nullptr;
}

void Cards::getItemById(const Json& id) {
  const Json* record = findBigDb(id);
  if (!record) return;
  const Json copy = *record;
  pitemdo(copy);
}

Item* Cards::findItemGlobal(const QString& cardName) const {
  for (ListItem* list : {myLReady, myLMyInused, myLYourInused})
    if (list)
      if (Item* card = list->findItem(cardName)) return card;
  return nullptr;
}

bool Cards::inZoomArea(const QPointF& p) { return p.x() > 250 && p.x() < 300 && p.y() > 0 && p.y() < 65; }

bool Cards::checkZoom(const platform::PointerEvent& e, const QString& id, const QString& mode) {
  if (!inZoomArea(e.localPos)) return false;
  if (mode == "sock")
    m.fight().getItemSock(id);
  else
    getItemById(json::fromQString(id));
  m.inMouseHandler = false;
  return true;
}

QString Cards::characteristics(const Json& item) {
  QString out;
  for (const QString& n : names(json::at(item, "lstCarac"))) out += n.toUpper();
  return out;
}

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
      for (const QString& c : names(json::at(effect, "lstEffectCondition"))) e += "(" + c + ")";
      effects << e;
    });
    out += effects.join(" - ");
  }
  if (!json::at(item, "lstItemBound").is_null())
    out += " \nBound : " + names(json::at(item, "lstItemBound")).join(" - ");
  return out;
}

int Cards::descriptionFontSize(const QString& description) { return description.size() > 50 ? 40 : 50; }

void Cards::stopPitemPress() {
  if (!pitemPress_) return;
  if (platform::Screen* pitem = m.screen("pitem")) pitem->removeHandler(pitemPress_);
  pitemPress_ = 0;
}

void Cards::loadLargePicture(const QString& pimg) {
  platform::Screen* pitem = m.screen("pitem");
  platform::DisplayObject* area = pitem ? pitem->child("pimg") : nullptr;
  if (conteneurImagePID) {
    if (platform::DisplayObject* parent = conteneurImagePID->parentObject()) parent->removeChild(conteneurImagePID);
    conteneurImagePID->deleteLater();
  }
  if (!area) return;
  auto* pic = new platform::Picture("conteneurImagePID");
  pic->setScaleXY(0.83, 0.65);
  area->addChild(pic);
  conteneurImagePID = pic;
  const QString address = m.webAddress(pimg);
  if (address.isEmpty()) return;
  QPointer<platform::Picture> target(pic);
  cache::NetClassFactory::createLoader()->load(
      address + "?" + m.releasedb,
      [target](const QPixmap& pm) {
        if (target) target->setPixmap(pm);
      },
      [] {});
}

// Every child but the last in drawing order: the face when `face`, else only the
// characteristics stay (the card's back is shown over them).
void Cards::showFace(bool face) {
  platform::Screen* pitem = m.screen("pitem");
  if (!pitem) return;
  const QList<platform::DisplayObject*> kids = pitem->children();
  for (int i = 0; i + 1 < kids.size(); ++i) kids[i]->setVisible(face || kids[i]->name() == "optg");
  if (platform::DisplayObject* back = pitem->child("bcard")) back->setVisible(!face);
}

// The turn happens about the stage centre: x moves with the horizontal scale.
void Cards::turn(qreal fromScaleX, qreal toScaleX) {
  platform::Screen* pitem = m.screen("pitem");
  if (!pitem) return;
  if (turnTween_) turnTween_->stop();
  const qreal centreX = m.myStageWidth / 2.0;
  const qreal w = pitem->ownSize().width();
  pitem->setScaleX(fromScaleX);
  pitem->setX(centreX - w * fromScaleX / 2);
  turnTween_ = platform::Tween::to(pitem, {{"scaleX", toScaleX}, {"x", centreX - w * toScaleX / 2}}, kTurnMs,
                                   platform::Ease::QuadOut);
}

void Cards::stopTurn() {
  platform::Timers::clear(cardAnimTimer_);
  cardAnimTimer_ = 0;
  if (turnTween_) turnTween_->stop();
}

void Cards::pitemdo(const Json& item) {
  platform::Screen* pitem = m.screen("pitem");
  // A reply without a record (an unknown card) leaves the screen as it was.
  if (!pitem || !item.is_object()) return;
  stopTurn();
  // 1. a press anywhere closes it
  stopPitemPress();
  pitemPress_ = pitem->addPressHandler([this](platform::PointerEvent&) {
    // Closed while the back still turns: neither the turn nor the face may bring it back.
    stopTurn();
    m.fight().rewClean();
  });
  // 2.
  loadLargePicture(json::text(json::at(item, "pimg")));
  // 3.
  m.setText("pitem.nameg", json::text(json::at(item, "name")));
  m.setText("pitem.levelg", json::text(json::at(item, "level")));
  m.setText("pitem.actiong", json::text(json::at(item, "action")));
  m.setText("pitem.nbuseg", json::text(json::at(item, "nbuse")));
  m.setText("pitem.typeg", json::text(json::at(item, "type")));
  m.show("pitem.bcard", false);
  // 4., 5.
  m.setText("pitem.optg", characteristics(item));
  const QString description = describe(item);
  m.setText("pitem.descg", description);
  // 6.
  const QSizeF size = pitem->ownSize();
  pitem->setScaleXY(1.25, 1.2);
  pitem->setPos(m.myStageWidth / 2.0 - size.width() * 1.25 / 2, m.myStageHeight / 2.0 - size.height() * 1.2 / 2);
  pitem->setVisible(true);
  pitem->bringToFront();
  const QList<platform::DisplayObject*> kids = pitem->children();
  for (int i = 0; i + 1 < kids.size(); ++i) kids[i]->setVisible(true);
  m.show("pitem.bcard", false);
  // 7.
  if (auto* desc = m.ctlAs<platform::TextField>("pitem.descg")) desc->setFontSize(descriptionFontSize(description));
  // 8. rewards: the back narrows to nothing, then the face widens
  if (m.pitemanim != 1) return;
  showFace(false);
  turn(1, 0);
  cardAnimTimer_ = platform::Timers::setTimeout(kTurnMs, [this] {
    cardAnimTimer_ = 0;
    cardAnim1();
  });
}

void Cards::cardAnim1() {
  if (m.pitemanim != 1) return;
  platform::Screen* pitem = m.screen("pitem");
  if (!pitem) return;
  pitem->setVisible(true);
  showFace(true);
  turn(0, 1);
}

void Cards::greyscale(platform::DisplayObject* obj) { platform::Filters::greyscale(obj); }

void Cards::hlMe(platform::DisplayObject* box) { platform::Filters::glow(box, QColor::fromRgb(0xFFFFFF), 18, 18); }

}  // namespace cards
