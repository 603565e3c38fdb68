#include "Results.h"

#include "Fight.h"
#include "layout/Layers.h"
#include "app/Gogogo.h"
#include "cards/Cards.h"
#include "platform/DisplayObject.h"

namespace fight {

Results::Results(Gogogo& main, Fight& fight) : m(main), f(fight) {}

void Results::checkVL() {
  m.ApiCall(
      "/games/checkresults?id=me", "GET", nullptr, [this](const QByteArray& b) { onCheckVLComplete(b); }, "checkVL");
}

void Results::onCheckVLComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  if (!reply || !json::has(*reply, "gamesresults")) {
    m.resetmeall();
    return;
  }
  const Json& results = json::at(*reply, "gamesresults");
  const QString res = json::text(json::at(results, "res"));
  if (res == "loose")
    doLoose(json::at(results, "idg"));
  else if (res == "win")
    doWin(json::at(results, "idg"));
}

void Results::report(const Json& idg, const char* action, void (Results::*done)(const QByteArray&)) {
  const QList<QPair<QString, QString>> vars{{"id", json::text(idg)}, {"action", QString::fromLatin1(action)}};
  m.ApiCall(
      "/games/", "PUT", &vars, [this, done](const QByteArray& b) { (this->*done)(b); }, action);
}

void Results::doLoose(const Json& idg) {
  f.cleanOnfight();
  m.show("onfight", false);
  m.setText("loose.vxp", QString());
  if (platform::DisplayObject* loose = m.ctl("loose")) {
    loose->setZValue(layers::kResultScreen);
    loose->setVisible(true);
  }
  report(idg, "loose", &Results::doLooseEnd);
}

void Results::doLooseEnd(const QByteArray& body) {
  auto reply = json::parse(body);
  // An unreadable reply still lets the player leave.
  rewtodisp = reply ? *reply : Json::object();
  if (reply) m.setText("loose.vxp", json::text(json::at(*reply, "xp")) + " XPs");
  if (platform::DisplayObject* btn = m.ctl("loose.loose"); btn && !looseBtn_)
    looseBtn_ = btn->addPressHandler([this](platform::PointerEvent&) { exitLoose(); });
}

void Results::exitLoose() {
  if (platform::DisplayObject* btn = m.ctl("loose.loose")) btn->removeHandler(looseBtn_);
  looseBtn_ = 0;
  m.show("loose", false);
  m.showmenu();
}

void Results::doWin(const Json& idg) {
  f.cleanOnfight();
  m.show("onfight", false);
  if (platform::DisplayObject* victory = m.ctl("victory")) {
    victory->setZValue(layers::kResultScreen);
    victory->setVisible(true);
  }
  report(idg, "win", &Results::onDoWinRew);
}

void Results::onDoWinRew(const QByteArray& body) {
  auto reply = json::parse(body);
  rewtodisp = reply ? *reply : Json::object();
  m.setText("victory.vgold", QString());
  m.setText("victory.vxp", QString());
  doEachRew();
  if (platform::DisplayObject* btn = m.ctl("victory.victory"); btn && !victoryBtn_)
    victoryBtn_ = btn->addPressHandler([this](platform::PointerEvent&) { doWinEnd(); });
}

void Results::doEachRew() {
  if (!rewtodisp.is_object()) return;
  Json& items = rewtodisp["item"];
  while (items.is_array() && !items.empty()) {
    const Json last = items.back();
    items.erase(items.size() - 1);
    // A card the device's catalogue lacks opens no popup, so no press could lead on to the next.
    if (!m.cards().findBigDb(json::at(last, "id"))) continue;
    m.pitemanim = 1;
    m.cards().getItemById(json::at(last, "id"));
    return;
  }
  if (json::integer(json::at(rewtodisp, "gold")) != 0) {
    m.setText("victory.vgold", json::text(json::at(rewtodisp, "gold")) + " golds");
    m.setText("victory.vxp", json::text(json::at(rewtodisp, "xp")) + " XPs");
    rewtodisp = Json();
    m.pitemanim = 0;
  }
}

void Results::hidePitem() {
  if (platform::DisplayObject* pitem = m.ctl("pitem")) {
    pitem->setVisible(false);
    pitem->setScaleX(1);
  }
}

void Results::rewClean() {
  hidePitem();
  m.cards().stopPitemPress();
  doEachRew();
}

void Results::doWinEnd() {
  rewtodisp = Json::array();
  m.pitemanim = 0;
  hidePitem();
  m.setText("victory.vgold", QString());
  m.setText("victory.vxp", QString());
  rewClean();
  if (platform::DisplayObject* btn = m.ctl("victory.victory")) btn->removeHandler(victoryBtn_);
  victoryBtn_ = 0;
  m.show("victory", false);
  m.showmenu();
}

}  // namespace fight
