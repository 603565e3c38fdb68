/*
 * Runs the deck editing screen, whose first page moves cards between library and deck and whose
 * second page is handed to Equipment. godeck comes first: it opens a visit, attaches the handlers
 * and requests the lists; exitDoBag takes this down again. A tap on a card sends a request, the
 * reply starts a flight, and the landing moves the card to the other list. ittopass carries the
 * card from tap to landing, while inMouseHandler, shared with the market, keeps a second move from
 * starting until the first lands or is refused.
 */
#include "DeckEditor.h"

#include "CardFlight.h"
#include "Equipment.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "net/ApiClient.h"
#include "platform/Button.h"
#include "platform/Screens.h"
#include "platform/ScrollPane.h"
#include "state/DeviceFacts.h"
#include "state/PlayerSummary.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"
#include "ui/Dialogs.h"

namespace collection {

namespace {
const QString kLibAction = QStringLiteral("mouseDownHandlerLib");
}

DeckEditor::DeckEditor(Context context) : c(std::move(context)), listeners_(c.stage) {
  // The body reads c because context has been moved from. Equipment is handed visits_ and onBack
  // themselves, so it follows page changes without being told; both members are declared before
  // equipment_ and therefore outlive it.
  equipment_ = std::make_unique<Equipment>(Equipment::Context{c.api, c.dialogs, c.trad, c.cards, c.device, visits_,
                                                              onBack, c.view.bag, c.view.nextbag, c.view.allequip});
  c.cards.pressActions.insert(kLibAction, [this](platform::PointerEvent& e) { mouseDownHandlerLib(e); });
  c.cards.pressActions.insert(kBagAction, [this](platform::PointerEvent& e) { mouseDownHandlerBag(e); });
}

// The registered lambdas capture this, and the action table belongs to c.cards, which the editor
// merely refers to. Left in place, they would point to a destroyed editor.
DeckEditor::~DeckEditor() {
  c.cards.pressActions.remove(kLibAction);
  c.cards.pressActions.remove(kBagAction);
}

// Both lists are looked up in c.cards at each use rather than cached, and may be null.
cards::ListItem* DeckEditor::library() const { return c.cards.myLLib; }
cards::ListItem* DeckEditor::deck() const { return c.cards.myLBag; }

// --- opening and leaving --------------------------------------------------------------

void DeckEditor::godeck() {
  const DeckEditorView& v = c.view;
  platform::setShown(v.menub, false);
  platform::setShown(v.bag, true);
  // Lifts a lock left by a move that was cut short by leaving, since exitDoBag does not reset it.
  c.inMouseHandler = false;
  // The visit must begin before the refresh calls below, because their callbacks are wrapped by
  // visits_.
  visits_.begin();

  // Clearing first keeps a repeated opening from attaching a second set, which would send two
  // requests per filter press.
  listeners_.clear();
  listeners_.onSwipe([this](const QPointF& at, int offsetY) { onSwipeBag(at, offsetY); });
  for (const FilterButton& f : v.levels) listeners_.onPress(f.button, [this, f] { refreshLib(f.value.toInt()); });
  for (const FilterButton& f : v.types) listeners_.onPress(f.button, [this, f] { refreshLibS(f.value); });
  listeners_.onPress(v.exitbtn3, [this] { exitDoBag(); });
  listeners_.onPress(v.nextbag, [this] { gonext(); });
  listeners_.onPress(v.backbag, [this] { goback(); });
  platform::setShown(v.nextbag, true);
  platform::setShown(v.backbag, false);
  platform::setShown(v.eguilds, c.summary.myguild == 1);
  onBack = 1;

  // The whole library, whatever was chosen before; the next filter press combines both again.
  showFilters(0, {});
  // Called directly rather than through refreshLib, which would overwrite liblvl and so lose the
  // remembered level.
  refreshMyLib(0, {});
  refreshMyBag();
  equipment_->refreshMyEquip();
  if (c.setPersoBag) c.setPersoBag();
}

// Leaves the screen as the next godeck expects it: on page 1, with empty lists and no handlers
// attached.
void DeckEditor::exitDoBag() {
  const DeckEditorView& v = c.view;
  listeners_.clear();
  platform::setShown(v.nextbag, true);
  platform::setShown(v.backbag, false);
  // Runs before goback, whose endEquipArea then finds no slot cards left to restore.
  equipment_->cleanEquipArea();
  goback();
  platform::setShown(v.bag, false);
  if (box_) box_->closeMe();
  for (cards::ListItem* list : {library(), deck()}) {
    if (!list) continue;
    // A request still under way may have left its spinner on.
    showSpinner(list, false);
    list->clear();
  }
  ittopass = nullptr;
  visits_.end();
  if (c.showmenu) c.showmenu();
  if (c.checkExistGame) c.checkExistGame();
}

void DeckEditor::gonext() {
  const DeckEditorView& v = c.view;
  slideTo(v.bag, c.device.bagXnext);
  // This button also tells the page: refreshMyEquipableComplete drops its reply while nextbag is
  // visible, so it must be hidden before that reply can come.
  platform::setShown(v.nextbag, false);
  platform::setShown(v.backbag, true);
  if (cards::ListItem* list = deck()) {
    // Until the equipable list arrives the deck cards are grey and no longer carry the handler
    // that takes them out of the deck.
    list->removeAllListener({}, kBagAction);
    list->greyAll();
  }
  equipment_->refreshMyEquipable();
  // From here on the tap handlers of both lists return at once, and Equipment's slot handlers
  // start to act.
  onBack = 0;
}

void DeckEditor::goback() {
  const DeckEditorView& v = c.view;
  slideTo(v.bag, c.device.bagXback);
  platform::setShown(v.nextbag, true);
  platform::setShown(v.backbag, false);
  if (cards::ListItem* list = deck()) {
    // The equip handler has to go when the deck handler comes back, or one press would both equip
    // the card and remove it from the deck.
    list->removeAllListener({}, kEquipAction);
    list->addAllListener({}, kBagAction);
    list->showAll();
  }
  equipment_->endEquipArea();
  onBack = 1;
}

// --- the lists -------------------------------------------------------------------------

void DeckEditor::showFilters(int level, const QString& type) {
  lightFilter(c.view.levels, QString::number(level));
  lightFilter(c.view.types, type);
}

void DeckEditor::refreshLib(int level) {
  // The new level is stored and combined with the kept type: with "head" chosen earlier, pressing
  // level 2 asks for level=2&type=head.
  liblvl = level;
  // The list empties at once, not when the reply comes, so a card waiting for its add reply may
  // vanish here; bagTweenItem covers that case.
  if (library()) library()->clear();
  showFilters(liblvl, libs);
  refreshMyLib(liblvl, libs);
}

void DeckEditor::refreshLibS(const QString& type) {
  libs = type;
  if (library()) library()->clear();
  showFilters(liblvl, libs);
  refreshMyLib(liblvl, libs);
}

void DeckEditor::refreshMyLib(int level, const QString& type) {
  showSpinner(library(), true);
  c.api.call(QString("/libraries/?id=me&level=%1&type=%2").arg(level).arg(type), "GET", nullptr,
             visits_.reply([this](const QByteArray& b) { refreshMyLibComplete(b); }), "refreshMyLib");
}

void DeckEditor::refreshMyBag() {
  showSpinner(deck(), true);
  c.api.call("/decks/?id=me", "GET", nullptr, visits_.reply([this](const QByteArray& b) { refreshMyBagComplete(b); }),
             "refreshMyBag");
}

void DeckEditor::refreshMyLibComplete(const QByteArray& body) { loadListReply(library(), body, "library"); }

void DeckEditor::refreshMyBagComplete(const QByteArray& body) { loadListReply(deck(), body, "deck"); }

// --- moving cards between library and deck ------------------------------------------------

// Both lists take taps on page 1 only: page 2 may still show the library's edge.
void DeckEditor::mouseDownHandlerLib(platform::PointerEvent& e) {
  if (onBack != 1) return;
  cards::Item* card = startMove(e, c.inMouseHandler, c.cards);
  if (!card) return;
  // ittopass is a QPointer because the reply comes later: if the card is deleted meanwhile it
  // reads as null, and move gives up.
  ittopass = card;
  const platform::FormVariables form{{"dbid", card->dbid}};
  c.api.call("/decks/", "POST", &form, visits_.reply([this](const QByteArray& b) { addToBagComplete(b); }),
             "mouseDownHandlerLib");
}

void DeckEditor::mouseDownHandlerBag(platform::PointerEvent& e) {
  if (onBack != 1) return;
  cards::Item* card = startMove(e, c.inMouseHandler, c.cards);
  if (!card) return;
  ittopass = card;
  const platform::FormVariables form{{"dbid", card->dbid}};
  c.api.call("/decks/" + card->dbid, "DELETE", &form,
             visits_.reply([this](const QByteArray& b) { removeFromBagComplete(b); }), "mouseDownHandlerBag");
}

// The server agrees with any body that is not a JSON object; an object is a refusal.
void DeckEditor::addToBagComplete(const QByteArray& body) {
  // For example, {"error":"full"} shows the box and lifts the lock, {} lifts it without a word,
  // and a JSON array starts the flight.
  const auto reply = json::parse(body);
  if (reply && reply->is_object()) {
    const QString error = json::text(json::at(*reply, "error"));
    if (!error.isEmpty()) {
      const QSizeF size = ui::DialogueBox::size();
      // One refusal at a time: the box of an earlier one goes.
      if (box_) box_->closeMe();
      // The x lies a quarter of the box width left of the stage's middle: for a stage of 960 and a
      // box of 400, 480 - 100 = 380.
      box_ = c.dialogs.message(
          {.text = error,
           .buttons = {{c.trad.text(Text::OK), {}}},
           .screen = c.view.bag,
           .at = QPointF(c.device.myStageWidth / 2.0 - size.width() / 4, c.device.myStageHeight / 2.0)});
    }
    // No flight follows a refusal, so the lock has to be lifted here.
    c.inMouseHandler = false;
    return;
  }
  bagTweenItem(ittopass);
}

void DeckEditor::removeFromBagComplete(const QByteArray& body) {
  const auto reply = json::parse(body);
  if (reply && reply->is_object()) {
    c.inMouseHandler = false;
    return;
  }
  libTweenItem(ittopass);
}

void DeckEditor::bagTweenItem(cards::Item* card) {
  // The library was emptied by a filter meanwhile: the deck shows where the card went.
  if (!move(card, library(), deck(), kTowardDeck)) refreshMyBag();
}

void DeckEditor::libTweenItem(cards::Item* card) { move(card, deck(), library(), kTowardLibrary); }

bool DeckEditor::move(cards::Item* card, cards::ListItem* from, cards::ListItem* to, QPointF control) {
  // A filter press may have emptied the source list since the tap. No landing will follow then, so
  // the lock is lifted on this path.
  if (!card || !from || !to || card->_mylist != from) {
    c.inMouseHandler = false;
    return false;
  }
  // The card can also disappear during the flight. The landing therefore tests it again, and frees
  // the lock whether or not the card could be moved.
  QPointer<cards::Item> moving(card);
  flyCard(c.stage, *card, to->wherec, control, visits_.landing([this, moving, from, to] {
    if (moving && moving->_mylist == from) from->moveList(moving, to);
    for (cards::ListItem* list : {from, to}) list->updateCursor();
    ittopass = nullptr;
    c.inMouseHandler = false;
  }));
  return true;
}

void DeckEditor::onSwipeBag(const QPointF& stagePos, int offsetY) {
  swipePane(c.view.bag, stagePos, offsetY, {c.view.myLib, c.view.myBag});
}

}  // namespace collection
