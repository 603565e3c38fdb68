/*
 * Shows the cards in the equipment slots and carries out an equip. Pressing a deck card sends it
 * to the server, which accepts it, refuses it or asks for a choice of slot; in the last case the
 * filled candidate slots light up, and pressing one sends the card again with that slot as target.
 * Both ways end in dosequipok, which swaps the slot's card, returns displaced cards to the deck
 * and reloads the equipable list. itto and currkeyequip hold the card and the slot between these
 * steps, and the editor's onBack tells which page is showing.
 */
#include "Equipment.h"

#include "ScreenKit.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "net/ApiClient.h"
#include "state/DeviceFacts.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"
#include "ui/Dialogs.h"

namespace collection {

namespace {

// A slot's card is drawn at 300 x 70, right of the slot's kind.
constexpr qreal kSlotCardWidth = 300, kSlotCardHeight = 70, kSlotCardOffset = 75;

}  // namespace

Equipment::Equipment(Context context) : c(std::move(context)) {
  cards::PressActions& actions = c.cards.pressActions;
  actions.insert(kEquipAction, [this](platform::PointerEvent& e) { mouseDownHandlerAddDirectEquip(e); });
  actions.insert(kChooseAction, [this](platform::PointerEvent& e) { mouseDownHandlerAddDirectEquipChoose(e); });
  actions.insert(kAreaAction, [this](platform::PointerEvent& e) { mouseDownHandlerArea(e); });
}

// The lambdas capture this, so they must leave the shared table with it. kBagAction is not among
// them: DeckEditor registers and removes that one.
Equipment::~Equipment() {
  for (const QString& name : {kEquipAction, kChooseAction, kAreaAction}) c.cards.pressActions.remove(name);
}

cards::ListItem* Equipment::deck() const { return c.cards.myLBag; }

// The empty list for other kinds makes offerChoice return 0, so no choice is opened for them.
QStringList Equipment::slotsOfKind(const QString& kind) {
  if (kind == QLatin1String("arm")) return {"elarm", "erarm"};
  if (kind == QLatin1String("finger")) return {"elfinger1", "elfinger2", "erfinger1", "erfinger2"};
  return {};
}

// --- the lists ----------------------------------------------------------------------

void Equipment::refreshMyEquip() {
  showSpinner(deck(), true);
  c.api.call("/decks/equipment/?id=me", "GET", nullptr,
             c.visits.reply([this](const QByteArray& b) { refreshMyEquipComplete(b); }), "refreshMyEquip");
}

void Equipment::refreshMyEquipComplete(const QByteArray& body) {
  const auto entries = cardEntries(body, "equipment");
  // Slots that the reply does not name keep the card they show, as addequip replaces just the slot
  // of its entry.
  if (entries) json::forEach(*entries, [this](const Json& entry) { addequip(entry); });
}

void Equipment::refreshMyEquipable() {
  showSpinner(deck(), true);
  c.api.call("/decks/equipable/?id=me", "GET", nullptr,
             c.visits.reply([this](const QByteArray& b) { refreshMyEquipableComplete(b); }), "refreshMyEquipable");
}

void Equipment::refreshMyEquipableComplete(const QByteArray& body) {
  // Stopped before the page test, so that a dropped reply does not leave the spinner running.
  showSpinner(deck(), false);
  // The player slid back to page 1 meanwhile.
  if (c.nextbag && c.nextbag->isVisible()) return;
  const auto entries = cardEntries(body, "equipable");
  // On page 2 this is where the deck cards get their equip handler, after gonext or
  // takeDeckHandlers removed the earlier ones.
  if (entries && deck()) deck()->showList(*entries, {}, kEquipAction);
}

// --- the slots ----------------------------------------------------------------------

void Equipment::addequip(const Json& entry) {
  const QString key = json::text(json::at(entry, "equip"));
  platform::DisplayObject* frame = c.allequip.value(key);
  // Tested before the old card is dropped, so an entry with an unknown slot or without a dbid
  // leaves the slot as it is.
  if (!frame || !c.bag || json::text(json::at(entry, "dbid")).isEmpty()) return;
  // For an empty slot take gives null, which dropSlotCard accepts.
  dropSlotCard(allequipitem.take(key));
  cards::Item* card = c.cards.newItem();
  card->create(entry);
  cards::SpriteItem* box = card->boxMC;
  // The scale is target size over natural size: a box 600 wide would get 300 / 600 = 0.5. With its
  // frame at x = 40 the card then stands at 40 + 75 = 115.
  box->setScaleXY(kSlotCardWidth / cards::Item::kBoxWidth, kSlotCardHeight / cards::Item::kBoxHeight);
  box->setPos(frame->x() + kSlotCardOffset, frame->y());
  c.bag->addChild(box);
  card->addAction(kAreaAction);
  allequipitem.insert(key, card);
}

void Equipment::dropSlotCard(cards::Item* card) {
  if (!card || !card->boxMC) return;
  cards::SpriteItem* box = card->boxMC;
  // Taken off its parent now so that it disappears at once, although the deletion waits.
  if (platform::DisplayObject* parent = box->parentObject()) parent->removeChild(box);
  // Deferred: the card may be the one whose press is being handled.
  box->deleteLater();
}

void Equipment::gobackbtl(const QString& key) {
  // Taking the card out of the table frees the slot; an empty slot or an unknown key ends the call
  // at the next line.
  QPointer<cards::Item> card = allequipitem.take(key);
  if (!card) return;
  // What the deck needs is copied out before the slot card is dropped.
  const Json record{
      {"id", card->id.toStdString()}, {"dbid", card->dbid.toStdString()}, {"equip", card->equip.toStdString()}};
  const QString dbid = card->dbid;
  dropSlotCard(card);
  cards::ListItem* list = deck();
  // A deck reload may already have brought this card back; adding it again would show it twice.
  if (!list || list->exists(dbid)) return;
  cards::Item* back = list->add(record);
  list->putmetop2(back);
  back->showMe();
  // On page 2 a returning card can be equipped again; an equip answered after the player slid
  // back leaves it the deck handler of page 1.
  if (c.onBack == 0) {
    back->removeAction(kBagAction);
    back->addAction(kEquipAction);
  }
  list->updateCursor();
}

// Undoes offerChoice for every slot rather than for one kind, so callers need not know whether a
// choice was open or for which slots.
void Equipment::endEquipArea() {
  for (const QPointer<cards::Item>& card : allequipitem) {
    if (!card) continue;
    card->showMe();
    card->removeAction(kChooseAction);
    card->addAction(kAreaAction);
  }
}

void Equipment::cleanEquipArea() {
  endEquipArea();
  for (const QPointer<cards::Item>& card : allequipitem) dropSlotCard(card);
  allequipitem.clear();
  // With no card under way, a later slot press cannot send an equip left over from this opening.
  itto = nullptr;
  if (box_) box_->closeMe();
}

// Empty slots are skipped and not counted: for "arm" with a card in "elarm" and none in "erarm",
// the result is 1.
int Equipment::offerChoice(const QString& kind) {
  int offered = 0;
  for (const QString& key : slotsOfKind(kind)) {
    cards::Item* card = allequipitem.value(key);
    if (!card) continue;
    card->greenMe();
    card->removeAction(kAreaAction);
    card->addAction(kChooseAction);
    ++offered;
  }
  return offered;
}

// --- equipping ----------------------------------------------------------------------

void Equipment::takeDeckHandlers() {
  // Takes off both names because the deck cards may carry either, depending on the page. While a
  // request runs, no press on them can then replace itto.
  if (cards::ListItem* list = deck())
    for (const QString& action : {kEquipAction, kBagAction}) list->removeAllListener({}, action);
}

void Equipment::restoreDeck() {
  // On page 2 reloading the list puts the equip handlers back. On page 1 goback has already
  // attached the deck handlers, so nothing is needed.
  if (c.onBack == 0) refreshMyEquipable();
}

void Equipment::mouseDownHandlerAddDirectEquip(platform::PointerEvent& e) {
  cards::Item* card = pressedCard(e);
  if (!card || c.cards.checkZoom(e, card->id, "http")) return;
  takeDeckHandlers();
  itto = card;
  showSpinner(deck(), true);
  const platform::FormVariables form{{"dbid", card->dbid}};
  c.api.call("/decks/equipment/", "POST", &form, c.visits.reply([this](const QByteArray& b) { equipComplete(b); }),
             "mouseDownHandlerAddDirectEquip");
}

void Equipment::equipComplete(const QByteArray& body) {
  showSpinner(deck(), false);
  const auto reply = json::parse(body);
  if (!reply) {
    restoreDeck();
    return;
  }
  const QString col = json::text(json::at(*reply, "col"));
  // Slot keys are the server's col with an "e" in front: "head" gives "ehead". For a choice,
  // "finger" gives "efinger", which is no slot; the press on a highlighted card replaces it with a
  // real key.
  currkeyequip = "e" + col;
  const QString ok = json::text(json::at(*reply, "ok"));
  if (ok == QLatin1String("choose")) {
    // The choice waits for a tap on one of the highlighted cards; there is none to offer on page 1.
    if (c.onBack == 0 && offerChoice(col) > 0) return;
    restoreDeck();
  } else if (ok == QLatin1String("ok")) {
    dosequipok(*reply);
  } else {
    showError(json::at(*reply, "error"));
    restoreDeck();
  }
}

void Equipment::mouseDownHandlerAddDirectEquipChoose(platform::PointerEvent& e) {
  if (c.onBack == 1) return;
  cards::Item* card = pressedCard(e);
  if (!card || c.cards.checkZoom(e, card->id, "http")) return;
  // The pressed card's own slot becomes the target, while itto remains the card to put there.
  currkeyequip = card->equip;
  mouseDownHandlerAddEquip();
}

void Equipment::mouseDownHandlerAddEquip() {
  takeDeckHandlers();
  showSpinner(deck(), true);
  endEquipArea();
  // The deck card chosen first may have been deleted while the choice was open.
  if (!itto) {
    showSpinner(deck(), false);
    restoreDeck();
    return;
  }
  // mid(1) strips the leading "e" again: "erfinger2" is sent as "rfinger2".
  const platform::FormVariables form{{"dbid", itto->dbid}, {"target", currkeyequip.mid(1)}};
  c.api.call("/decks/equipment/", "POST", &form,
             c.visits.reply([this](const QByteArray& b) { equipTargetComplete(b); }), "mouseDownHandlerAddEquip");
}

void Equipment::equipTargetComplete(const QByteArray& body) {
  showSpinner(deck(), false);
  const auto reply = json::parse(body);
  // The slot was named in the request, so there is no choice case here: whatever is not "ok" ends
  // the attempt.
  if (reply && json::text(json::at(*reply, "ok")) == QLatin1String("ok")) {
    dosequipok(*reply);
    return;
  }
  if (reply) showError(json::at(*reply, "error"));
  restoreDeck();
}

void Equipment::dosequipok(const Json& reply) {
  // A slot the screen does not have, or a card gone meanwhile: nothing to show.
  if (!c.allequip.contains(currkeyequip) || !itto) {
    restoreDeck();
    return;
  }
  // The old card must go back to the deck before addequip fills the slot, since addequip would
  // simply discard it.
  gobackbtl(currkeyequip);
  addequip(
      Json{{"equip", currkeyequip.toStdString()}, {"id", itto->id.toStdString()}, {"dbid", itto->dbid.toStdString()}});
  if (cards::ListItem* list = deck()) {
    // Comes after addequip, which is given the ids read from itto.
    list->removeEquip(itto, currkeyequip);
    list->updateCursor();
  }
  itto = nullptr;
  // The server may name further cards that this equip displaced; they return to the deck too.
  json::forEach(json::at(reply, "goback"),
                [this](const Json& entry) { gobackbtl(json::text(json::at(entry, "col"))); });
  // Needs no page test, because the reply is ignored once page 1 is showing.
  refreshMyEquipable();
}

void Equipment::mouseDownHandlerArea(platform::PointerEvent& e) {
  if (c.onBack == 1) return;
  // Outside a choice, pressing a slot card can do no more than what checkZoom does, so its result
  // is not used.
  if (cards::Item* card = pressedCard(e)) c.cards.checkZoom(e, card->id, "http");
}

void Equipment::showError(const Json& error) {
  const QString text = json::text(error);
  // A missing error text opens no box, so callers can pass on what the reply holds without testing
  // it.
  if (text.isEmpty()) return;
  const QSizeF size = ui::DialogueBox::size();
  // Over page 2.
  if (box_) box_->closeMe();
  box_ = c.dialogs.message({.text = text,
                            .buttons = {{c.trad.text(Text::OK), {}}},
                            .screen = c.bag,
                            .at = QPointF(c.device.myStageWidth - size.width() / 2, c.device.myStageHeight / 2.0)});
}

}  // namespace collection
