/*
 * Fills one screen with either the player's friends or the requests waiting for an answer, and
 * carries out what is chosen there. A list goes through the same steps: clear the screen, ask the
 * server, clear again when the reply comes, build portraits from its records and place them on the
 * grid. Pressing a portrait stores its player in currpersoid, which the fight proposal reads
 * later. Changes are sent to the server and the list is asked for again from the reply, so the
 * grid shows what the server holds and not a local edit.
 */
#include "Friends.h"

#include "FightProposal.h"
#include "Rankings.h"
#include "Social.h"
#include "cache/NetClassFactory.h"
#include "layout/Layers.h"
#include "net/ApiClient.h"
#include "platform/Screens.h"
#include "platform/TextField.h"
#include "state/DeviceFacts.h"
#include "text/Trad.h"
#include "ui/LabeledCircle.h"
#include "ui/OptionBox.h"
#include "ui/Perso.h"
#include "ui/TextMessage.h"

namespace social {

namespace {
constexpr int kPerRow = 7;
constexpr qreal kOptionBoxTop = 100;
constexpr int kMaxBadgeCount = 99;

// Null when the event's target is not a portrait; both press handlers then return without touching
// currpersoid.
ui::Perso* pressed(platform::PointerEvent& e) { return dynamic_cast<ui::Perso*>(e.currentTarget); }

void drop(QList<QPointer<ui::Perso>>& list) {
  for (const QPointer<ui::Perso>& p : list) takeAway(p);
  list.clear();
}
}  // namespace

Friends::Friends(Social& social) : s(social) {}

Friends::~Friends() = default;

// Integer division gives the row and the remainder the column: k = 9 is column 2 of row 1, at
// (500, 300).
QPointF Friends::gridPosition(int k) { return QPointF(100 + 200 * (k % kPerRow), 100 + 200 * (k / kPerRow)); }

bool Friends::isOnline(const Json& tt) { return json::looseEqual(tt, Json(1)); }

// --- opening and closing -----------------------------------------------------------

void Friends::goFriends() {
  Social::Context& c = s.context();
  if (c.dropMenuFriendBadge) c.dropMenuFriendBadge();
  s.rankings().rankstart = -2;
  platform::setShown(c.view.menub, false);
  platform::setShown(c.view.friends.friends, true);
  s.rankings().showPages(c.view.friends.pages, false);
  const FriendsView& v = c.view.friends;
  // The buttons are wired on opening and unwired in exitFriend, so the two calls have to stay
  // paired.
  clicks_.wire({{v.btnaddfriend, [this] { addFriendsFriends(); }},
                {v.btnfriend, [this] { getFriends(); }},
                {v.btnfrequest, [this] { getFriendsrequest(); }},
                {v.exitfriend, [this] { exitFriend(); }},
                {v.btnrank, [this] { s.rankings().friendRank(); }}});
  getFriends();
}

// Also called when a friend accepts a fight, not just by the exit button. The game check comes
// last, once the menu is back and the friends screen has been cleared.
void Friends::exitFriend() {
  dropBadge();
  Social::Context& c = s.context();
  platform::setShown(c.view.menub, true);
  platform::setShown(c.view.friends.friends, false);
  s.rankings().showPages(c.view.friends.pages, false);
  clicks_.unwire();
  cleanFriends();
  // A fight agreed while the screen was open is entered now.
  if (c.checkExistGame) c.checkExistGame();
}

// --- the two lists --------------------------------------------------------------------

void Friends::getFriends() {
  // Clearing before the request empties the screen at once, so the old portraits cannot be pressed
  // while the reply is on its way.
  cleanFriends();
  s.context().api.call(
      "/friends/?id=me", "GET", nullptr, [this](const QByteArray& b) { onGetFriends(b); }, "getFriends");
}

void Friends::onGetFriends(const QByteArray& body) {
  // Two lists asked for in a row answer one after the other: the later one is shown.
  cleanFriends();
  const auto reply = json::parse(body);
  // Without a friends list in the reply the grid stays empty, with no message, and the badge keeps
  // its former count.
  if (!reply || !json::has(*reply, "friends")) return;
  // The old badge goes before a new one is made; otherwise a second load would lay another circle
  // over it and lose the pointer to the first.
  dropBadge();
  // Here requests is a count, while the reply of /friends/requests/ uses the same name for a list
  // of records. A count of 99 is shown as 99, 100 as 99+, and 0 gives no badge.
  const long long waiting = json::integer(json::at(*reply, "requests"));
  const FriendsView& v = s.context().view.friends;
  // Three figures at most fit the badge.
  const QString label = waiting > kMaxBadgeCount ? QString::number(kMaxBadgeCount) + "+" : QString::number(waiting);
  if (waiting > 0 && v.btnfrequest)
    LabeledCircleFrreq = new ui::LabeledCircle(20, label, v.btnfrequest->x() + v.btnfrequest->width() - 20,
                                               v.btnfrequest->y() + 20, v.friends);
  plf = portraits(json::at(*reply, "friends"), &Friends::friendsAction, true);
  // Records that name nobody are already left out, so a reply holding just such records also shows
  // the empty message.
  if (plf.isEmpty()) showEmpty(s.trad().text(Text::NoFriendYet));
  dispFriends(plf);
}

void Friends::getFriendsrequest() {
  cleanFriends();
  s.context().api.call(
      "/friends/requests/?id=me", "GET", nullptr, [this](const QByteArray& b) { onGetFriendsrequest(b); },
      "getFriendsrequest");
}

void Friends::onGetFriendsrequest(const QByteArray& body) {
  cleanFriends();
  const auto reply = json::parse(body);
  if (!reply || !json::has(*reply, "requests")) return;
  // Requests are built without the online mark, and a press on one leads to accept or refuse
  // instead of the option box.
  plfr = portraits(json::at(*reply, "requests"), &Friends::friendsValidate, false);
  if (plfr.isEmpty()) showEmpty(s.trad().text(Text::NoFriendRequest));
  dispFriends(plfr);
}

// onPress is a member function pointer, so both lists share this code and differ in what a press
// does. The portraits are not on the screen yet: dispFriends adds them.
QList<QPointer<ui::Perso>> Friends::portraits(const Json& records, void (Friends::*onPress)(platform::PointerEvent&),
                                              bool withOnline) {
  QList<QPointer<ui::Perso>> out;
  const Social::Context& c = s.context();
  json::forEach(records, [&](const Json& r) {
    const Json& userid = json::at(r, "userid");
    // A record that names nobody cannot be picked.
    if (json::text(userid).isEmpty()) return;
    out << new ui::Perso(
        userid, json::text(json::at(r, "pseudo")), json::text(json::at(r, "pimg")), json::text(json::at(r, "level")),
        [this, onPress](platform::PointerEvent& e) { (this->*onPress)(e); }, {c.loaders, c.web.myhost},
        withOnline && isOnline(json::at(r, "tt")) ? 1 : 0);
  });
  return out;
}

void Friends::showEmpty(const QString& text) {
  const Social::Context& c = s.context();
  platform::Screen* screen = c.view.friends.friends;
  if (!screen) return;
  // Centred on the stage, whatever part of the screen the stage shows.
  const qreal centre = screen->mapFromScene(QPointF(c.device.myStageWidth / 2.0, 0)).x();
  // The box is 900 wide, so starting it 450 left of the centre puts its middle on the centre.
  friendsTM = ui::textMessage(text, 50, centre - 450, 300, 900, 600, screen, 0xFFFFFF);
  // Longer than a line in French: wrapped, from the top of its box.
  friendsTM->setWordWrap(true);
  // The format is a local copy: the new alignment takes effect when setFormat hands it back.
  platform::TextFormat format = friendsTM->format();
  format.align = 1;
  friendsTM->setFormat(format);
}

void Friends::dispFriends(const QList<QPointer<ui::Perso>>& list) {
  const FriendsView& v = s.context().view.friends;
  s.rankings().showPages(v.pages, false);
  for (int k = 0; k < list.size(); ++k) {
    ui::Perso* p = list[k];
    // The position follows the index in the list, so a portrait that is gone leaves its cell empty
    // and the later ones do not move up.
    if (!p || !v.friends) continue;
    v.friends->addChild(p);
    p->setPos(gridPosition(k));
    if (p->online == 1)
      p->setOnline();
    else
      p->setOffline();
  }
}

void Friends::dropBadge() {
  takeAway(LabeledCircleFrreq);
  LabeledCircleFrreq = nullptr;
}

// --- a friend's options -------------------------------------------------------------

void Friends::friendsAction(platform::PointerEvent& e) {
  ui::Perso* friendPortrait = pressed(e);
  if (!friendPortrait) return;
  // Has to be set before the box opens: the fight option passes no id, and askFight sends the one
  // found in currpersoid.
  s.currpersoid = friendPortrait->userid;
  Social::Context& c = s.context();
  // One option box at a time: the open one is closed before dialogs.ob is pointed at the new box.
  if (c.dialogs.ob) c.dialogs.ob->closeMe();
  platform::Screen* screen = c.view.friends.friends;
  if (!screen) return;
  const Trad& t = s.trad();
  // The id and the name are copied for the handlers, because the portrait may be gone by the time
  // an option is pressed.
  const Json id = friendPortrait->userid;
  const QString pseudo = friendPortrait->libtxt ? friendPortrait->libtxt->text() : QString();
  auto* box = new ui::OptionBox(
      {{t.text(Text::OptionShow),
        [this, id](platform::PointerEvent&) {
          if (s.context().dispGMem) s.context().dispGMem(id);
        }},
       {t.text(Text::OptionFight), [this](platform::PointerEvent&) { s.proposal().askFight(); }},
       {t.text(Text::OptionRemove), [this, id, pseudo](platform::PointerEvent&) { removeFriend(id, pseudo); }},
       {t.text(Text::OptionExit), nullptr}},
      screen);
  const qreal centre = screen->mapFromScene(QPointF(c.device.myStageWidth / 2.0, 0)).x();
  box->setPos(centre - box->width() / 2, kOptionBoxTop);
  box->setZValue(layers::kDialog);
  c.dialogs.ob = box;
}

// The option box closes before the question opens. The name is used for the question's text alone;
// the request goes by id.
void Friends::removeFriend(const Json& id, const QString& pseudo) {
  Social::Context& c = s.context();
  if (c.dialogs.ob) c.dialogs.ob->closeMe();
  s.question(c.view.friends.friends, s.trad().text(Text::RemoveFriend).arg(pseudo), [this, id] { doRemoveFriend(id); });
}

// The friends are asked for again from the reply handler, after the server has dealt with the
// removal. Asking right after the DELETE could still list the removed friend.
void Friends::doRemoveFriend(const Json& id) {
  cleanFriends();
  s.context().dialogs.close();
  const platform::FormVariables vars{{"id", json::text(id)}};
  s.context().api.call(
      "/friends/", "DELETE", &vars, [this](const QByteArray&) { getFriends(); }, "removeFriend");
}

// --- answering a request --------------------------------------------------------------

void Friends::friendsValidate(platform::PointerEvent& e) {
  ui::Perso* requester = pressed(e);
  if (!requester) return;
  s.currpersoid = requester->userid;
  const Json id = requester->userid;
  const Trad& t = s.trad();
  // Both handlers carry their own copy of the id, so the answer goes to the requester that was
  // pressed even if currpersoid changes meanwhile.
  s.box(s.context().view.friends.friends, t.text(Text::AcceptOrRefuse),
        {{t.text(Text::Accept), [this, id](platform::PointerEvent&) { doFriendsValidate(id); }},
         {t.text(Text::Refuse), [this, id](platform::PointerEvent&) { deleteFriendsRequest(id); }}});
}

void Friends::doFriendsValidate(const Json& id) {
  // The portraits go first, so the same request cannot be pressed a second time while the answer
  // is being sent.
  cleanFriends();
  const platform::FormVariables vars{{"id", json::text(id)}};
  s.context().api.call(
      "/friends/", "POST", &vars, [this](const QByteArray&) { getFriends(); }, "doFriendsValidate");
  s.context().dialogs.close();
  dropBadge();
}

void Friends::deleteFriendsRequest(const Json& id) {
  cleanFriends();
  const platform::FormVariables vars{{"id", json::text(id)}};
  s.context().api.call(
      "/friends/requests/", "DELETE", &vars, [this](const QByteArray&) { getFriendsrequest(); },
      "deleteFriendsRequest");
  s.context().dialogs.close();
  // The count on the badge is out of date after an answer. The request list loaded next brings no
  // count, so the badge stays away until getFriends runs again; accepting leads there directly.
  dropBadge();
}

// --- asking a new friend ----------------------------------------------------------------

void Friends::addFriendsFriends() {
  // The target is set before the question because doAddFriends and onAddFriends both read it, long
  // after this call has returned.
  addfriendstg = Target::Friends;
  addFriends();
}

void Friends::addFriends() {
  s.question(
      s.context().view.friends.friends, s.trad().text(Text::EnterFriendPseudo), [this] { doAddFriends(); }, true);
}

// The popup already shows the player to ask, so no name is typed and the request goes out at once.
void Friends::addFriendsPdisp() {
  addfriendstg = Target::Popup;
  doAddFriends();
}

void Friends::doAddFriends() {
  Social::Context& c = s.context();
  platform::FormVariables vars;
  // From the popup the player is sent by id, with currpersoid used when no popupPlayer callback is
  // set; from the friends screen the typed pseudonym is sent.
  if (addfriendstg == Target::Popup)
    vars = {{"id", json::text(c.popupPlayer ? c.popupPlayer() : s.currpersoid)}};
  else
    vars = {{"pseudo", s.typed()}};
  c.api.call(
      "/friends/requests/", "POST", &vars, [this](const QByteArray& b) { onAddFriends(b); }, "doAddFriends");
}

// The target is read again here to place the message, so it has to keep its value while the
// request is out.
void Friends::onAddFriends(const QByteArray& body) {
  const auto reply = json::parse(body);
  if (!reply || !json::has(*reply, "msg")) return;
  const Social::Context& c = s.context();
  platform::DisplayObject* where = addfriendstg == Target::Popup ? c.view.pdisp : c.view.friends.friends;
  // The second slot leaves the name question open under the message until OK closes both.
  s.box(where, json::text(json::at(*reply, "msg")),
        {{s.trad().text(Text::OK), [this](platform::PointerEvent&) { exitOnAddFriends(); }}},
        ui::Dialogs::Slot::Second);
}

void Friends::exitOnAddFriends() {
  s.context().dialogs.close(ui::Dialogs::Slot::First);
  s.context().dialogs.close(ui::Dialogs::Slot::Second);
  getFriends();
}

// --- clearing -----------------------------------------------------------------------

void Friends::cleanFriends() {
  // Also closes an open option box, since its choices belong to a portrait that is about to go.
  if (s.context().dialogs.ob) s.context().dialogs.ob->closeMe();
  takeAway(friendsTM);
  friendsTM = nullptr;
  drop(plf);
  drop(plfr);
  // The friends ranking is opened from this screen too, so its rows have to go before a list is
  // drawn.
  s.rankings().clearFriendRows();
}

}  // namespace social
