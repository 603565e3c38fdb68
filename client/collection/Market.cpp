/*
 * Runs the market screen: page 1 holds the player's library and own sales, page 2 the offers.
 * Selling, withdrawing and buying share one path: a press picks the card, a box may ask for a
 * price or a confirmation, a request goes out, and its reply starts a flight whose landing updates
 * the lists. inMouseHandler, shared with the deck editor, admits one move at a time, so every way
 * out of a move has to lift it. gomarket must run first, as it begins the visit and attaches the
 * handlers; exitDoMarket undoes both.
 */
#include "Market.h"

#include "CardFlight.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "net/ApiClient.h"
#include "platform/Button.h"
#include "platform/Screens.h"
#include "platform/ScrollPane.h"
#include "platform/TextField.h"
#include "state/DeviceFacts.h"
#include "state/PlayerSummary.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"

#include <limits>

namespace collection {

namespace {
const QString kMLibAction = QStringLiteral("mouseDownHandlerMLib");
const QString kMSoldAction = QStringLiteral("mouseDownHandlerMSold");
const QString kMMarketAction = QStringLiteral("mouseDownHandlerMMarket");

// An error under `error`: present and not null.
bool refused(const Json& reply) { return !json::at(reply, "error").is_null(); }
}  // namespace

Market::Market(Context context) : c(std::move(context)), listeners_(c.stage) {
  cards::PressActions& actions = c.cards.pressActions;
  actions.insert(kMLibAction, [this](platform::PointerEvent& e) { mouseDownHandlerMLib(e); });
  actions.insert(kMSoldAction, [this](platform::PointerEvent& e) { mouseDownHandlerMSold(e); });
  actions.insert(kMMarketAction, [this](platform::PointerEvent& e) { mouseDownHandlerMMarket(e); });
}

// The handlers capture this while the table belongs to c.cards, so they are taken out before the
// market is gone.
Market::~Market() {
  for (const QString& name : {kMLibAction, kMSoldAction, kMMarketAction}) c.cards.pressActions.remove(name);
}

cards::ListItem* Market::myLibrary() const { return c.cards.myMLLib; }
cards::ListItem* Market::mySales() const { return c.cards.myMLSold; }
cards::ListItem* Market::offers() const { return c.cards.myMLMarket; }

bool Market::acceptablePrice(const QString& text) {
  bool ok = false;
  const double price = text.toDouble(&ok);
  return ok && price > 0;
}

// --- opening, paging, leaving -------------------------------------------------------------

void Market::gomarket() {
  const MarketView& v = c.view;
  platform::setShown(v.menub, false);
  platform::setShown(v.nextbag, true);
  platform::setShown(v.backbag, false);
  // A move interrupted by leaving may have left the lock set; exitDoMarket does not reset it.
  c.inMouseHandler = false;
  visits_.begin();

  // Without this, opening twice would leave two handlers on each button.
  listeners_.clear();
  for (const FilterButton& f : v.libLevels) listeners_.onPress(f.button, [this, f] { refreshMLib(f.value.toInt()); });
  for (const FilterButton& f : v.marketLevels)
    listeners_.onPress(f.button, [this, f] { refreshMMarket(f.value.toInt()); });
  for (const FilterButton& f : v.types) listeners_.onPress(f.button, [this, f] { refreshMMarketS(f.value); });
  listeners_.onPress(v.exitbtn3, [this] { exitDoMarket(); });
  listeners_.onPress(v.nextbag, [this] { gomnext(); });
  listeners_.onPress(v.backbag, [this] { gomback(); });
  platform::setShown(v.eguilds, c.summary.myguild == 1);
  platform::setShown(v.market, true);

  // All types, whatever was chosen before; the next filter press combines the last level and type.
  showLibraryFilter(0);
  // The empty type is passed on but not stored in mmartype. With level 2 and "head" remembered,
  // the opening asks for level 2 of all types, and pressing level 3 then asks for level 3 of
  // "head".
  showMarketFilters(mmarlvl, {});
  refreshMyMLib(0);
  refreshMyMSold();
  refreshMyMMarket(mmarlvl, {});
  listeners_.onSwipe([this](const QPointF& at, int offsetY) { onSwipeMarket(at, offsetY); });
}

// The market keeps no page number: whether nextbag is visible tells the page, and onSwipeMarket
// relies on it.
void Market::gomnext() {
  slideTo(c.view.market, c.device.bagXMnext);
  platform::setShown(c.view.nextbag, false);
  platform::setShown(c.view.backbag, true);
}

void Market::gomback() {
  slideTo(c.view.market, c.device.bagXMback);
  platform::setShown(c.view.nextbag, true);
  platform::setShown(c.view.backbag, false);
}

void Market::exitDoMarket() {
  listeners_.clear();
  // Slides back to page 1 so that the next opening starts there.
  gomback();
  for (cards::ListItem* list : {myLibrary(), mySales(), offers()}) {
    if (!list) continue;
    showSpinner(list, false);
    list->clear();
  }
  // The buttons of the sell and confirmation boxes act on ittopass and tempEventItem, so the boxes
  // close before these are reset.
  for (ui::DialogueBox* box : {sellBox_.data(), box_.data(), confirmBox_.data()})
    if (box) box->closeMe();
  ittopass = nullptr;
  tempEventItem = nullptr;
  platform::setShown(c.view.market, false);
  visits_.end();
  if (c.showmenu) c.showmenu();
  if (c.checkExistGame) c.checkExistGame();
}

void Market::onSwipeMarket(const QPointF& stagePos, int offsetY) {
  // Page 1 has two panes that can scroll, page 2 has one.
  if (c.view.nextbag && c.view.nextbag->isVisible())
    swipePane(c.view.market, stagePos, offsetY, {c.view.myMLib, c.view.myMSold});
  else
    swipePane(c.view.market, stagePos, offsetY, {c.view.myMMarket});
}

// --- the lists -----------------------------------------------------------------------------

void Market::showLibraryFilter(int level) {
  // Remembered so that buyTweenItem can reload the library at the level whose button is lit.
  libraryLevel_ = level;
  lightFilter(c.view.libLevels, QString::number(level));
}

void Market::showMarketFilters(int level, const QString& type) {
  lightFilter(c.view.marketLevels, QString::number(level));
  lightFilter(c.view.types, type);
}

void Market::refreshMLib(int level) {
  // Emptied at once, so a card whose sale is awaiting its reply may go; sellTweenItem then reloads
  // the sales instead of flying it.
  if (myLibrary()) myLibrary()->clear();
  showLibraryFilter(level);
  refreshMyMLib(level);
}

void Market::refreshMMarket(int level) {
  // Stored first, so the request combines the new level with the type chosen last; refreshMMarketS
  // does the same the other way round.
  mmarlvl = level;
  if (offers()) offers()->clear();
  showMarketFilters(mmarlvl, mmartype);
  refreshMyMMarket(mmarlvl, mmartype);
}

void Market::refreshMMarketS(const QString& type) {
  mmartype = type;
  if (offers()) offers()->clear();
  showMarketFilters(mmarlvl, mmartype);
  refreshMyMMarket(mmarlvl, mmartype);
}

void Market::refreshMyMLib(int level) {
  showSpinner(myLibrary(), true);
  c.api.call(QString("/libraries/?id=me&level=%1").arg(level), "GET", nullptr,
             visits_.reply([this](const QByteArray& b) { refreshMyMLibComplete(b); }), "refreshMyMLib");
}

void Market::refreshMyMSold() {
  showSpinner(mySales(), true);
  c.api.call("/markets/?id=me", "GET", nullptr,
             visits_.reply([this](const QByteArray& b) { refreshMyMSoldComplete(b); }), "refreshMyMSold");
}

void Market::refreshMyMMarket(int level, const QString& type) {
  showSpinner(offers(), true);
  // The path is the one used for the player's own sales; id=all in place of id=me asks for the
  // offers, and here the filters apply.
  c.api.call(QString("/markets/?id=all&level=%1&type=%2").arg(level).arg(type), "GET", nullptr,
             visits_.reply([this](const QByteArray& b) { refreshMyMMarketComplete(b); }), "refreshMyMMarket");
}

void Market::refreshMyMLibComplete(const QByteArray& body) { loadListReply(myLibrary(), body, "library"); }
void Market::refreshMyMSoldComplete(const QByteArray& body) { loadListReply(mySales(), body, "sales"); }
// Offers come under the same "sales" key as the player's own sales, so the list passed here is
// what tells them apart.
void Market::refreshMyMMarketComplete(const QByteArray& body) { loadListReply(offers(), body, "sales"); }

// --- boxes ---------------------------------------------------------------------------------

qreal Market::page1BoxX() const { return c.device.myStageWidth / 2.0 - ui::DialogueBox::size().width() / 2; }
// Centres the box on the second page, one stage width to the right. For a stage of 960 and a box
// of 400, page 1 gives 480 - 200 = 280 and page 2 gives 1440 - 200 = 1240.
qreal Market::page2BoxX() const { return c.device.myStageWidth * 1.5 - ui::DialogueBox::size().width() / 2; }

// doSell alone passes a slot of its own, because its message appears while the sell box is still
// open.
void Market::inform(const QString& text, const QString& button, qreal x, ui::Dialogs::Slot slot) {
  // One message at a time: the box of an earlier one goes.
  if (box_) box_->closeMe();
  box_ = c.dialogs.message({.text = text,
                            .buttons = {{button, {}}},
                            .screen = c.view.market,
                            .slot = slot,
                            .at = QPointF(x, c.device.myStageHeight / 2.0)});
}

// --- selling ---------------------------------------------------------------------------------

void Market::mouseDownHandlerMLib(platform::PointerEvent& e) {
  cards::Item* card = startMove(e, c.inMouseHandler, c.cards);
  if (!card) return;
  // Kept until doSell sends the request, which happens after the player has typed a price.
  ittopass = card;
  // The lock stays set while the box is open.
  sellBox_ = c.dialogs.message({.text = c.trad.text(Text::EnterSellPrice),
                                .buttons = {{c.trad.text(Text::Ok), [this](platform::PointerEvent&) { doSell(); }},
                                            {c.trad.text(Text::No), [this](platform::PointerEvent&) { doSellNo(); }}},
                                .screen = c.view.market,
                                .input = true,
                                .at = QPointF(page1BoxX(), c.device.myStageHeight / 2.0)});
  // Offers the price typed last as the starting text, even one that was refused, since doSell
  // stores it before testing it.
  if (!itprice.isEmpty() && sellBox_->libbx) sellBox_->libbx->setText(itprice);
}

void Market::doSellNo() {
  if (sellBox_) sellBox_->closeMe();
  // Without this, declining the sale would leave the lock set and block further moves until a
  // screen is opened again.
  c.inMouseHandler = false;
}

void Market::doSell() {
  // The box is a QPointer: once it has been deleted there is no price to read.
  if (!sellBox_) return;
  itprice = sellBox_->libbx ? sellBox_->libbx->text() : QString();
  if (!acceptablePrice(itprice)) {
    // The sell box stays open with its text, and the lock with it.
    inform(c.trad.text(Text::PriceAboveZero), c.trad.text(Text::Ok), page1BoxX(), ui::Dialogs::Slot::Second);
    return;
  }
  // Closed after the price has been read and accepted, since its text field is needed up to that
  // point.
  sellBox_->closeMe();
  // The card may have been deleted while the box was open, for instance by a level filter. There
  // is nothing to sell then, so the lock is lifted without a request.
  if (!ittopass) {
    c.inMouseHandler = false;
    return;
  }
  // The price goes out as the text the player typed, not as the converted number.
  const platform::FormVariables form{{"dbid", ittopass->dbid}, {"price", itprice}};
  c.api.call("/markets/", "POST", &form, visits_.reply([this](const QByteArray& b) { sellComplete(b); }), "doSell");
}

void Market::sellComplete(const QByteArray& body) {
  const auto reply = json::parse(body);
  // A body that cannot be parsed counts as a failed sale: the card stays where it is and can be
  // pressed again.
  if (!reply) {
    c.inMouseHandler = false;
    return;
  }
  // An error of null counts as success, so {"error":null} starts the flight. {"error":""} is a
  // refusal without a message, and {"error":"too high"} one with a box.
  if (refused(*reply)) {
    const QString error = json::text(json::at(*reply, "error"));
    if (!error.isEmpty()) inform(error, c.trad.text(Text::OK), page1BoxX());
    c.inMouseHandler = false;
    return;
  }
  sellTweenItem(ittopass);
}

// --- withdrawing ------------------------------------------------------------------------------

void Market::mouseDownHandlerMSold(platform::PointerEvent& e) {
  cards::Item* card = startMove(e, c.inMouseHandler, c.cards);
  if (!card) return;
  // Held as a QPointer until the reply, so a card deleted in between is noticed by move.
  ittopass = card;
  const platform::FormVariables form{{"dbid", card->dbid}};
  c.api.call("/markets/" + card->dbid, "DELETE", &form,
             visits_.reply([this](const QByteArray& b) { withdrawComplete(b); }), "mouseDownHandlerMSold");
}

void Market::withdrawComplete(const QByteArray& body) {
  const auto reply = json::parse(body);
  // Unlike a refused sale, a failed withdrawal shows no message; the card simply stays among the
  // player's sales.
  if (!reply || refused(*reply)) {
    c.inMouseHandler = false;
    return;
  }
  backTweenItem(ittopass);
}

// --- buying -------------------------------------------------------------------------------------

void Market::mouseDownHandlerMMarket(platform::PointerEvent& e) {
  // Does not go through startMove, because the lock is not taken while the confirmation is open.
  // It is tested here and taken in buyThis once the player agrees.
  cards::Item* card = pressedCard(e);
  if (!card || c.inMouseHandler) return;
  if (c.cards.checkZoom(e, card->id, "http")) return;
  // Held apart from ittopass, so a sale begun while the box is open does not change which card is
  // bought.
  tempEventItem = card;
  // One confirmation at a time: an older box would buy the card of the newer one.
  if (confirmBox_) confirmBox_->closeMe();
  confirmBox_ = c.dialogs.message({.text = c.trad.text(Text::BuyThis),
                                   .buttons = {{c.trad.text(Text::Ok), [this](platform::PointerEvent&) { buyThis(); }},
                                               {c.trad.text(Text::No), {}}},
                                   .screen = c.view.market,
                                   .at = QPointF(page2BoxX(), c.device.myStageHeight / 2.0)});
}

void Market::buyThis() {
  if (confirmBox_) confirmBox_->closeMe();
  const QPointer<cards::Item> card = tempEventItem;
  // Cleared at once, so a second press on the button finds no card and sends no second purchase.
  tempEventItem = nullptr;
  // A sale begun while the box was open holds the lock: one move at a time.
  if (!card || card->_mylist != offers() || c.inMouseHandler) return;
  // Taken for the whole purchase; buyComplete lifts it on failure, and otherwise the flight's
  // landing does.
  c.inMouseHandler = true;
  ittopass = card;
  // The purchase names the item and the price shown, not the offer.
  const platform::FormVariables form{{"id", card->id}, {"price", QString::number(card->balance)}};
  c.api.call("/markets/buy/", "POST", &form, visits_.reply([this](const QByteArray& b) { buyComplete(b); }), "buyThis");
}

void Market::buyComplete(const QByteArray& body) {
  const auto reply = json::parse(body);
  // With no readable reply the outcome is unknown, so neither the gold nor the lists are touched.
  if (!reply) {
    c.inMouseHandler = false;
    return;
  }
  if (json::text(json::at(*reply, "ok")) == QLatin1String("ok")) {
    const Json& balance = json::at(*reply, "balance");
    // The gold display changes only when the reply carries a balance as a number or text; a
    // missing one leaves the old amount standing.
    if ((balance.is_number() || balance.is_string()) && c.view.gold) c.view.gold->setText(json::text(balance));
    const long long cheap = json::integer(json::at(*reply, "cheap"));
    // Clamped before the cast so that a large value cannot wrap round: -5 becomes 0 and 3000000000
    // becomes 2147483647. Zero means that the card leaves the offers.
    buyTweenItem(ittopass, int(std::clamp<long long>(cheap, 0, std::numeric_limits<int>::max())));
    return;
  }
  const QString error = json::text(json::at(*reply, "error"));
  if (!error.isEmpty()) inform(error, c.trad.text(Text::OK), page2BoxX());
  c.inMouseHandler = false;
  // A refusal can mean that the offers shown are out of date, so they are emptied and asked for
  // again.
  if (offers()) offers()->clear();
  refreshMyMMarket(mmarlvl, mmartype);
}

// --- flights --------------------------------------------------------------------------------------

void Market::fly(cards::Item* card, const platform::DisplayObject* to, std::function<void()> landing) {
  flyCard(c.stage, *card, to, kTowardDeck, visits_.landing(std::move(landing)));
}

// The common end of the market's flights. It runs even when the card vanished on the way, so that
// the lock is freed in that case too.
void Market::landed() {
  for (cards::ListItem* list : {myLibrary(), mySales(), offers()})
    if (list) list->updateCursor();
  ittopass = nullptr;
  c.inMouseHandler = false;
}

bool Market::move(cards::Item* card, cards::ListItem* from, cards::ListItem* to) {
  // The card has to be in the source list still. When it is not, no flight starts and landed will
  // not run, so the lock is lifted here and the caller may reload instead.
  if (!card || !from || card->_mylist != from) {
    c.inMouseHandler = false;
    return false;
  }
  QPointer<cards::Item> moving(card);
  fly(card, to->wherec, [this, moving, from, to] {
    // Tested again on landing, because the source list may have been emptied during the flight.
    if (moving && moving->_mylist == from) from->moveList(moving, to);
    landed();
  });
  return true;
}

void Market::sellTweenItem(cards::Item* card) {
  // My library was emptied by a filter meanwhile: my offers show where the card went.
  if (!move(card, myLibrary(), mySales())) refreshMyMSold();
}

void Market::backTweenItem(cards::Item* card) { move(card, mySales(), myLibrary()); }

// Cannot use move, since a bought card does not always change lists: whether it does depends on
// cheap.
void Market::buyTweenItem(cards::Item* card, int cheap) {
  if (!card || card->_mylist != offers()) {
    // The market was reloaded by a filter meanwhile: my library shows the card bought.
    c.inMouseHandler = false;
    // Asks for the level currently lit, so that the reloaded library matches its filter button.
    refreshMyMLib(libraryLevel_);
    return;
  }
  QPointer<cards::Item> moving(card);
  fly(card, c.view.myMLib, [this, moving, cheap] {
    // With cheap at 50 the card stays among the offers and shows 50; with 0 it moves to the
    // library. A card removed during the flight gets neither.
    if (moving && moving->_mylist == offers()) {
      // Another offer of the item stays: the card shows its price.
      if (cheap > 0)
        moving->setPrice(cheap);
      else
        offers()->moveList(moving, myLibrary());
    }
    landed();
  });
}

}  // namespace collection
