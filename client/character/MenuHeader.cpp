/*
 * Fetches the player's summary and spreads it over the menu header, the market's gold field, the
 * request badges and the portrait. getMyPerso sends the request, and getMyPersoComplete stores the
 * reply in the shared PlayerSummary before it fills the fields, shows the header and rebuilds the
 * portrait. setPersoMenu builds a portrait in the menu, setPersoBag moves the current one to the
 * bag, and whereiam remembers which came last.
 */
#include "MenuHeader.h"

#include "net/ApiClient.h"
#include "platform/ScreenBuilder.h"
#include "platform/Screens.h"
#include "platform/TextField.h"
#include "state/DeviceFacts.h"
#include "state/PlayerSummary.h"
#include "state/Session.h"
#include "ui/LabeledCircle.h"
#include "ui/Perso.h"

namespace character {

MenuHeaderView MenuHeaderView::resolve(platform::Screens& s) {
  MenuHeaderView v;
  v.menub = s.need<platform::Screen>("menub");
  v.player = s.need<platform::TextField>("menub.player");
  v.xp = s.need<platform::TextField>("menub.xp");
  v.level = s.need<platform::TextField>("menub.level");
  v.gold = s.need<platform::TextField>("menub.gold");
  v.btnfriends = s.need<platform::DisplayObject>("menub.btnfriends");
  v.btnguilds = s.need<platform::DisplayObject>("menub.btnguilds");
  v.bag = s.need<platform::Screen>("bag");
  v.marketGold = s.need<platform::TextField>("market.gold");
  // Controls go into the list without a null test, so code that walks it has to make that test, as
  // showHeader does.
  for (const char* name : {"headerbg", "playertxt", "xptxt", "leveltxt", "goldtxt", "goldcoin"})
    v.header.push_back(s.need<platform::DisplayObject>(QStringLiteral("menub.") + name));
  for (platform::TextField* field : {v.player, v.xp, v.level, v.gold}) v.header.push_back(field);
  return v;
}

MenuHeader::MenuHeader(Context context) : c(std::move(context)) {
  // Empty fields would show until the summary arrives; the menu starts without its header.
  showHeader(false);
}

void MenuHeader::showHeader(bool shown) {
  for (platform::DisplayObject* o : c.view.header)
    if (o) o->setVisible(shown);
}

void MenuHeader::getMyPerso() {
  // The old badge has to go here: the reply adds one for a count above zero but removes nothing
  // when the count is zero.
  dropFriendBadge();
  c.api.call(
      "/persos/?id=me", "GET", nullptr, [this](const QByteArray& b) { getMyPersoComplete(b); }, "getMyPerso");
}

void MenuHeader::getMyPersoComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  // An unreadable reply leaves the summary, the fields and the portrait as they were.
  if (!reply || !reply->is_object()) return;
  const Json& r = *reply;
  state::PlayerSummary& s = c.summary;
  s.name = json::text(json::at(r, "name"));
  s.xp = json::text(json::at(r, "xp"));
  s.level = json::text(json::at(r, "level"));
  s.balance = json::text(json::at(r, "balance"));
  const MenuHeaderView& v = c.view;
  for (auto [field, value] :
       {std::pair{v.player, s.name}, {v.xp, s.xp}, {v.level, s.level}, {v.gold, s.balance}, {v.marketGold, s.balance}})
    if (field) field->setText(value);
  showHeader(true);
  s.mypimg = json::text(json::at(r, "pimg"));
  s.guildid = json::at(r, "gl");
  s.guildlord = json::at(r, "gllord");
  s.guildartefact = json::at(r, "glartefact");
  s.guildartefactid = json::at(r, "glartid");
  s.guildreqid = json::at(r, "glreqid");
  s.guildreq = json::at(r, "glreq");
  // The null test comes first, so a player whose guild has no lord in the reply gets 0 without
  // reaching the loose comparison.
  s.myguild = !s.guildlord.is_null() && json::looseEqual(s.guildlord, c.session.userid) ? 1 : 0;

  if (json::integer(json::at(r, "frreq")) > 0) {
    // Summaries asked for in quick succession answer one after the other: the later badge replaces the earlier.
    dropFriendBadge();
    // The badge overlaps the button's right end: for a button at 100, 10 that is 80 wide, it is
    // created at 160, 30.
    if (platform::DisplayObject* b = v.btnfriends)
      LabeledCircleFrreq =
          new ui::LabeledCircle(20, json::text(json::at(r, "frreq")), b->x() + b->width() - 20, b->y() + 20, v.menub);
  }
  const Json& glreq = json::at(r, "glreq");
  if (!glreq.is_null() && json::truthy(glreq)) {
    // Without this delete, a second summary would put another badge on top of the first.
    if (LabeledCircleGlreq) delete LabeledCircleGlreq.data();
    if (platform::DisplayObject* b = v.btnguilds)
      LabeledCircleGlreq = new ui::LabeledCircle(20, "1", b->x() + b->width() - 30, b->y() + 30, v.menub);
  }
  // This comes last because the portrait takes its name and level from the text fields and its
  // picture from the summary, all filled above.
  setPersoMenu();
}

void MenuHeader::dropFriendBadge() {
  if (!LabeledCircleFrreq) return;
  delete LabeledCircleFrreq.data();
  LabeledCircleFrreq = nullptr;
}

void MenuHeader::setPersoMenu() {
  platform::DisplayObject* menu = c.view.menub;
  if (!menu) return;
  // A portrait already in the menu is replaced, not updated, because its name, picture and level
  // are handed over when it is built.
  if (myImage && myImage->parentObject() == menu) {
    delete myImage.data();
    myImage = nullptr;
  }
  whereiam = "menu";
  auto* perso = new ui::Perso(c.session.userid, c.view.player ? c.view.player->text() : QString(), c.summary.mypimg,
                              c.view.level ? c.view.level->text() : QString(),
                              [this](platform::PointerEvent& e) {
                                // The callback may be unset, and calling an empty std::function
                                // throws.
                                if (c.pdispoff) c.pdispoff(e);
                              },
                              {c.loaders, c.web.myhost});
  menu->addChild(perso);
  perso->setScaleXY(1.3, 1.3);
  // The offset counts from the top of a stage centred on the menu: a menu 1000 high on a stage of
  // 800 gives 200 / 2 + 35 = 135.
  perso->setPos(510, (menu->ownSize().height() - c.device.myStageHeight) / 2.0 + 35);
  myImage = perso;
}

void MenuHeader::setPersoBag() {
  platform::DisplayObject* bag = c.view.bag;
  // Nothing happens before a first portrait exists or when the bag already holds it; whereiam then
  // keeps its value.
  if (!myImage || !bag || myImage->parentObject() == bag) return;
  whereiam = "bag";
  // The item itself moves, so the menu has no portrait until setPersoMenu builds a new one.
  bag->addChild(myImage);
  myImage->setScaleXY(0.7, 0.7);
  myImage->setPos(1310, 35);
}

// Places the portrait again where whereiam says. Before the first placement whereiam is empty,
// which counts as the menu.
void MenuHeader::setPersoImg() {
  if (whereiam == "bag")
    setPersoBag();
  else
    setPersoMenu();
}

}  // namespace character
