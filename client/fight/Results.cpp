/*
 * Takes a finished fight from the results request to the menu. checkVL asks for the outcome, and
 * onCheckVLComplete starts the defeat or victory path. Each path cleans the board, shows its
 * screen, reports the outcome with a PUT and attaches its exit button when that reply is handled.
 * On victory, rewtodisp holds what is still to be shown: doEachRew takes one card from it at a
 * time, and rewClean moves on to the next.
 */
#include "Results.h"

#include "Fight.h"
#include "layout/Layers.h"
#include "cards/Cards.h"
#include "net/ApiClient.h"
#include "platform/ScreenBuilder.h"
#include "platform/Screens.h"
#include "platform/TextField.h"
#include "text/Trad.h"

namespace fight {

// Both callbacks look up the context when they run, not here. A waiting reset cannot outlive this
// object, since the destructor of resetPace_ clears its timer.
Results::Results(Fight& fight)
    : f(fight), resetPace_([this] { f.context().resetmeall(); }, [this] { f.context().dispReconnect(); }) {}

void Results::write(platform::TextField* field, const QString& text) {
  if (field) field->setText(text);
}

void Results::checkVL() {
  f.context().api.call(
      "/games/checkresults?id=me", "GET", nullptr, [this](const QByteArray& b) { onCheckVLComplete(b); }, "checkVL");
}

void Results::onCheckVLComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  // Valid JSON without gamesresults counts as unreadable too, so an error reply is paced like a
  // broken one.
  if (!reply || !json::has(*reply, "gamesresults")) {
    resetPace_.unreadable();
    return;
  }
  // Any outcome ends the row of unreadable replies, even a res that is neither "loose" nor "win",
  // for which nothing more happens.
  resetPace_.readable();
  const Json& results = json::at(*reply, "gamesresults");
  const QString res = json::text(json::at(results, "res"));
  if (res == "loose")
    doLoose(json::at(results, "idg"));
  else if (res == "win")
    doWin(json::at(results, "idg"));
}

// The action is both a request variable and the last argument of the call; done is the member that
// receives the reply.
void Results::report(const Json& idg, const char* action, void (Results::*done)(const QByteArray&)) {
  const QList<QPair<QString, QString>> vars{{"id", json::text(idg)}, {"action", QString::fromLatin1(action)}};
  f.context().api.call(
      "/games/", "PUT", &vars, [this, done](const QByteArray& b) { (this->*done)(b); }, action);
}

void Results::doLoose(const Json& idg) {
  f.cleanOnfight();
  const Fight::Context& c = f.context();
  platform::setShown(c.view.board.onfight, false);
  // Emptied so that the experience of an earlier defeat does not show while the reply is awaited.
  write(c.view.results.looseVxp, QString());
  if (platform::DisplayObject* loose = c.view.results.loose) {
    loose->setZValue(layers::kResultScreen);
    loose->setVisible(true);
  }
  report(idg, "loose", &Results::doLooseEnd);
}

void Results::doLooseEnd(const QByteArray& body) {
  auto reply = json::parse(body);
  // An unreadable reply still lets the player leave.
  rewtodisp = reply ? *reply : Json::object();
  const ResultsView& v = f.context().view.results;
  if (reply) write(v.looseVxp, json::text(json::at(*reply, "xp")) + Trad::english(Text::XpSuffix));
  // A nonzero id means the handler is already attached, so a second reply does not add another.
  // exitLoose sets it back to 0 for the next defeat.
  if (platform::DisplayObject* btn = v.looseBtn; btn && !looseBtn_)
    looseBtn_ = btn->addPressHandler([this](platform::PointerEvent&) { exitLoose(); });
}

void Results::exitLoose() {
  const Fight::Context& c = f.context();
  if (platform::DisplayObject* btn = c.view.results.looseBtn) btn->removeHandler(looseBtn_);
  looseBtn_ = 0;
  platform::setShown(c.view.results.loose, false);
  c.showmenu();
}

void Results::doWin(const Json& idg) {
  f.cleanOnfight();
  const Fight::Context& c = f.context();
  platform::setShown(c.view.board.onfight, false);
  if (platform::DisplayObject* victory = c.view.results.victory) {
    victory->setZValue(layers::kResultScreen);
    victory->setVisible(true);
  }
  report(idg, "win", &Results::onDoWinRew);
}

void Results::onDoWinRew(const QByteArray& body) {
  const ResultsView& v = f.context().view.results;
  // The victory screen put away before its rewards came (the lesson went on to the deck editor):
  // the cards won would turn over on whatever screen came next.
  if (v.victory && !v.victory->isVisible()) return;
  auto reply = json::parse(body);
  rewtodisp = reply ? *reply : Json::object();
  // Cleared before doEachRew, which writes both texts at once when there is no card to show.
  write(v.vgold, QString());
  write(v.vxp, QString());
  doEachRew();
  if (platform::DisplayObject* btn = v.victoryBtn; btn && !victoryBtn_)
    victoryBtn_ = btn->addPressHandler([this](platform::PointerEvent&) { doWinEnd(); });
}

void Results::doEachRew() {
  // Null after the gold was shown and an array after leaveVictory, so a late call does nothing in
  // either state.
  if (!rewtodisp.is_object()) return;
  cards::Cards& shown = f.context().cards;
  Json& items = rewtodisp["item"];
  while (items.is_array() && !items.empty()) {
    // A copy, because erasing the element would invalidate a reference to it. Cards leave from the
    // back: a, b, c are shown as c, b, a. Each is removed before the catalogue check, so the loop
    // ends even if none is known.
    const Json last = items.back();
    items.erase(items.size() - 1);
    // A card the device's catalogue lacks opens no popup, so no press could lead on to the next.
    if (!shown.findBigDb(json::at(last, "id"))) continue;
    shown.pitemanim = 1;
    shown.getItemById(json::at(last, "id"));
    return;
  }
  if (json::integer(json::at(rewtodisp, "gold")) != 0) {
    const ResultsView& v = f.context().view.results;
    write(v.vgold, json::text(json::at(rewtodisp, "gold")) + Trad::english(Text::GoldsSuffix));
    write(v.vxp, json::text(json::at(rewtodisp, "xp")) + Trad::english(Text::XpSuffix));
    // The rewards are used up; items refers into the old value and must not be used after this.
    rewtodisp = Json();
    shown.pitemanim = 0;
  }
}

void Results::hidePitem() {
  if (platform::DisplayObject* pitem = f.context().view.results.pitem) {
    pitem->setVisible(false);
    pitem->setScaleX(1);
  }
}

void Results::rewClean() {
  hidePitem();
  f.context().cards.stopPitemPress();
  doEachRew();
}

void Results::doWinEnd() {
  leaveVictory();
  f.context().showmenu();
}

void Results::leaveVictory() {
  const Fight::Context& c = f.context();
  // An array, not an object, so that the rewClean call below puts the card away without doEachRew
  // bringing up another.
  rewtodisp = Json::array();
  c.cards.pitemanim = 0;
  hidePitem();
  write(c.view.results.vgold, QString());
  write(c.view.results.vxp, QString());
  rewClean();
  if (platform::DisplayObject* btn = c.view.results.victoryBtn) btn->removeHandler(victoryBtn_);
  victoryBtn_ = 0;
  platform::setShown(c.view.results.victory, false);
}

}  // namespace fight
