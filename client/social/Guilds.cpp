/*
 * Shows a guild as a tree and lets the player create, leave, invite and answer an invitation.
 * Opening the screen copies the guild values from the character summary, asks for the members and
 * offers a pending invitation. The members' reply sets guildlvl, the player's rank, on which
 * creating, leaving and inviting then depend. Creating, leaving and joining end in reload, which
 * closes the screen, has the summary fetched again and reopens after a delay. What must outlive
 * that, such as the creation message and the answered invitation, is kept in private fields.
 */
#include "Guilds.h"

#include "Rankings.h"
#include "Social.h"
#include "cache/NetClassFactory.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/SpriteItem.h"
#include "layout/Durations.h"
#include "net/ApiClient.h"
#include "platform/Screens.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "state/PlayerSummary.h"
#include "state/Session.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"
#include "ui/Perso.h"

namespace social {

namespace {
constexpr int kMaxMembersUnder = 4;  // masters under the lord, apprentices under a master
constexpr qreal kArtefactWidth = 300, kArtefactHeight = 70;

using Slot = ui::Dialogs::Slot;
}  // namespace

Guilds::Guilds(Social& social) : s(social) {}

// The pending timer's callback captures this, so it must not outlive the object.
Guilds::~Guilds() { platform::Timers::clear(reloadTimer_); }

// Gives one entry per rank, in the same order, because dispGuilds matches the places to the
// portraits by index. Apprentices must directly follow their master in the list. Ranks 1, 2, 3, 3,
// 2, 3 give the lord (x, 10), a master at (230, 170) with apprentices at (265, 330) and (265,
// 429), then a master at (410, 170) with an apprentice at (445, 330).
std::vector<std::optional<Guilds::Placement>> Guilds::treeLayout(const std::vector<int>& ranks, qreal x) {
  std::vector<std::optional<Placement>> out;
  int masters = 0, apprentices = 0;  // masters placed so far; apprentices since the last master
  for (int rank : ranks) {
    switch (rank) {
      case kLord: out.push_back(Placement{QPointF(x, 10), 0.7}); break;
      case kMaster:
        out.push_back(Placement{QPointF(230 + 180 * masters, 170), 0.7});
        ++masters;
        // The next apprentice starts a new column, so its row count begins at zero again.
        apprentices = 0;
        break;
      case kApprentice:
        // In the column of the master placed just before.
        out.push_back(Placement{QPointF(265 + 180 * (masters - 1), 330 + 99 * apprentices), 0.45});
        ++apprentices;
        break;
      default: out.push_back(std::nullopt);
    }
  }
  return out;
}

// Each limit counts for one rank: a master is judged by the apprentices, a lord by the masters.
// With three there is room for one more; with four the invitation is turned down.
Guilds::Invite Guilds::inviteCheck(int guildlvl, int myApprentices, int masters) {
  switch (guildlvl) {
    case kApprentice: return Invite::ApprenticeCannot;
    case kMaster: return myApprentices >= kMaxMembersUnder ? Invite::MasterFull : Invite::Ask;
    case kLord: return masters >= kMaxMembersUnder ? Invite::LordFull : Invite::Ask;
    default: return Invite::NoGuild;
  }
}

// --- opening and closing -----------------------------------------------------------

void Guilds::readSummary() {
  const state::PlayerSummary& sum = s.context().summary;
  guildid = json::integer(sum.guildid);
  guildartefactid = json::integer(sum.guildartefactid);
  // Before the first answer answeredInvitation_ is null, and that must not count as a match. After
  // it, a summary that still names the same invitation is read as having none, so the player is
  // not asked twice.
  const bool answered = !answeredInvitation_.is_null() && json::looseEqual(sum.guildreqid, answeredInvitation_);
  guildreq = answered || sum.guildreq.is_null() ? Json(0) : sum.guildreq;
  guildreqid = answered || sum.guildreqid.is_null() ? Json(0) : sum.guildreqid;
}

bool Guilds::invited() const { return !guildreq.is_null() && json::truthy(guildreq); }

void Guilds::goGuilds() {
  Social::Context& c = s.context();
  s.rankings().rankstart = -2;
  s.rankings().showPages(c.view.guilds.pages, false);
  platform::setShown(c.view.menub, false);
  if (c.dropMenuGuildBadge) c.dropMenuGuildBadge();
  platform::setShown(c.view.guilds.guilds, true);
  const GuildsView& v = c.view.guilds;
  clicks_.wire({{v.btncreate, [this] { createGuild(); }},
                {v.btnadd, [this] { addToGuild(); }},
                {v.btnexitguilds, [this] { exitGuild(); }},
                {v.btnleave, [this] { leaveGuild(); }},
                {v.btnrank, [this] { s.rankings().guildRank(); }}});
  // Comes before the next two calls, which decide by guildid and guildreq.
  readSummary();
  getGuilds();
  getGuildReq();
  // Shown after getGuilds, because its cleanGuilds closes the open boxes and would take this
  // message with them. Clearing the text makes it appear once.
  if (!createdMessage_.isEmpty()) {
    s.tell(c.view.guilds.guilds, createdMessage_, Slot::Second);
    createdMessage_.clear();
  }
}

void Guilds::exitGuild() {
  removeArtefact();
  Social::Context& c = s.context();
  platform::setShown(c.view.menub, true);
  platform::setShown(c.view.guilds.guilds, false);
  clicks_.unwire();
  cleanGuilds();
  // The rank is unknown again until the next members' reply finds the player.
  guildlvl = 0;
  // The summary brings the guild values again, the player's own guild among them.
  if (c.getMyPerso) c.getMyPerso();
  // The glow was set on the player's portrait, which cleanGuilds has just taken away.
  if (c.setGlowTarget) c.setGlowTarget(nullptr);
  if (c.checkExistGame) c.checkExistGame();
}

// exitGuild brings the menu back, so it is hidden again and the emptied guild screen shown in its
// place. The summary requested by exitGuild can arrive during the delay, before goGuilds reads it.
void Guilds::reload() {
  exitGuild();
  Social::Context& c = s.context();
  platform::setShown(c.view.menub, false);
  platform::setShown(c.view.guilds.guilds, true);
  // Two changes in quick succession restart the delay, so the screen opens once and not twice.
  platform::Timers::clear(reloadTimer_);
  // Its buttons stay unwired until then.
  reloadTimer_ = platform::Timers::setTimeout(durations::kGuildReload, [this] {
    // The timer has fired, so its id is forgotten and a later clear does not act on it.
    reloadTimer_ = 0;
    goGuilds();
  });
}

// --- the tree ---------------------------------------------------------------------------

void Guilds::getGuilds() {
  cleanGuilds();
  Social::Context& c = s.context();
  // Without a guild nothing is requested. The player is told so, unless an invitation is waiting:
  // then the box from getGuildReq speaks instead.
  if (guildid != 0) {
    c.api.call(
        "/guilds/?id=" + QString::number(guildid), "GET", nullptr, [this](const QByteArray& b) { onGetGuilds(b); },
        "getGuilds");
  } else if (!invited()) {
    s.tell(c.view.guilds.guilds, s.trad().text(Text::NoGuild), Slot::Second);
  }
}

void Guilds::onGetGuilds(const QByteArray& body) {
  const auto reply = json::parse(body);
  if (!reply) return;
  // Two trees asked for in a row answer one after the other: the later one is shown.
  for (const QPointer<ui::Perso>& p : plf) takeAway(p);
  plf.clear();
  Social::Context& c = s.context();
  // The reply holds groups of members. They are flattened in reply order, and treeLayout relies on
  // that order to put apprentices under their master.
  json::forEach(json::at(*reply, "guilds"), [&](const Json& group) {
    json::forEach(group, [&](const Json& member) {
      const Json& userid = json::at(member, "userid");
      if (json::text(userid).isEmpty()) return;
      auto* p = new ui::Perso(userid, json::text(json::at(member, "pseudo")), json::text(json::at(member, "pimg")),
                              json::text(json::at(member, "level")),
                              [this](platform::PointerEvent& e) { guildsClick(e); }, {c.loaders, c.web.myhost});
      // Clamped before the cast so that a huge number cannot wrap into a valid rank: 12 becomes 9,
      // which has no place in the tree.
      p->lvl = int(std::clamp<long long>(json::integer(json::at(member, "lvl")), 0, 9));
      p->master = int(std::clamp<long long>(json::integer(json::at(member, "master")), INT_MIN, INT_MAX));
      plf << p;
      // The guild's name comes with the member records, so the last one read decides it.
      glname = json::text(json::at(member, "gl"));
      // Compared loosely because an id may come as a number or as text. The player's own record
      // gives the rank that the buttons go by.
      if (json::looseEqual(userid, c.session.userid)) {
        guildlvl = p->lvl;
        if (c.setGlowTarget) c.setGlowTarget(p);
      }
    });
  });
  dispGuilds();
}

void Guilds::dispGuilds() {
  const GuildsView& v = s.context().view.guilds;
  if (!v.guilds || !v.btnleave) return;
  // The tree starts 80 right of the leave button. With the button at 20 and 200 wide, x is 300,
  // and the name and artefact stand at 500.
  const qreal x = v.btnleave->x() + v.btnleave->width() + 80;
  if (guildartefactid != 0) dispArtefact(x + 200);
  if (v.glname) {
    v.glname->setText(glname);
    v.glname->setPos(x + 200, 100);
  }
  std::vector<int> ranks;
  // A portrait that is gone counts as rank 0, which keeps the ranks and plf the same length.
  for (const QPointer<ui::Perso>& p : plf) ranks.push_back(p ? p->lvl : 0);
  const auto places = treeLayout(ranks, x);
  QList<QPointer<ui::Perso>> placed;
  for (int i = 0; i < plf.size(); ++i) {
    ui::Perso* p = plf[i];
    if (!p) continue;
    // A member the tree has no place for is never shown: it goes at once.
    if (!places[i]) {
      // Not added to the screen yet, so it is deleted directly.
      delete p;
      continue;
    }
    v.guilds->addChild(p);
    p->setPos(places[i]->pos);
    p->setScaleXY(places[i]->scale, places[i]->scale);
    placed << p;
  }
  // plf keeps just the members drawn, so countGuildMember counts what the tree shows.
  plf = placed;
}

void Guilds::dispArtefact(qreal x) {
  // The tree can be drawn more than once, so the earlier artefact goes first and the two do not
  // pile up.
  removeArtefact();
  cards::Cards& cards = s.context().cards;
  if (!cards.findBigDb(Json(guildartefactid))) return;
  cards::Item* item = cards.newItem();
  item->create(Json{{"id", guildartefactid}});
  cards::SpriteItem* box = item->boxMC;
  // Dividing the wanted size by the box's own gives the scale, so it fills 300 by 70. The two
  // factors are separate, so the proportions may change.
  box->setScaleXY(kArtefactWidth / cards::Item::kBoxWidth, kArtefactHeight / cards::Item::kBoxHeight);
  box->setPos(x, 10);
  // The handler keeps a copy of the id, so a press does not need the item itself.
  const QString id = item->id;
  box->addPressHandler([&cards, id](platform::PointerEvent& e) { cards.checkZoom(e, id, QString()); });
  if (platform::Screen* screen = s.context().view.guilds.guilds) screen->addChild(box);
  titArtefact = item;
}

void Guilds::removeArtefact() {
  if (titArtefact) takeAway(titArtefact->boxMC);
  titArtefact = nullptr;
}

void Guilds::guildsClick(platform::PointerEvent& e) {
  auto* member = dynamic_cast<ui::Perso*>(e.currentTarget);
  if (!member) return;
  s.currpersoid = member->userid;
  if (s.context().dispGMem) s.context().dispGMem(member->userid);
}

int Guilds::countGuildMember(int lvl, const Json& master) const {
  int n = 0;
  for (const QPointer<ui::Perso>& p : plf)
    if (p && p->lvl == lvl && (master.is_null() || json::looseEqual(Json(p->master), master))) ++n;
  return n;
}

// --- creating and leaving ----------------------------------------------------------------

void Guilds::createGuild() {
  // A player with a rank is asked to leave first. Leaving does not go on to create: the screen
  // reloads and the button has to be pressed again.
  if (guildlvl == 0) {
    s.question(
        s.context().view.guilds.guilds, s.trad().text(Text::GuildNameInput), [this] { doAddGuilds(); }, true);
    return;
  }
  leaveGuild(true);
}

void Guilds::doAddGuilds() {
  const platform::FormVariables vars{{"name", s.typed()}};
  s.context().api.call(
      "/guilds/", "POST", &vars, [this](const QByteArray& body) { onAddGuilds(body); }, "doAddGuilds");
}

void Guilds::onAddGuilds(const QByteArray& body) {
  const auto reply = json::parse(body);
  if (!reply) return;
  // A refusal carries `error` beside its `msg`.
  const char* key = json::has(*reply, "error") ? "error" : "msg";
  // Kept in a field because reload closes the boxes; goGuilds shows it on reopening. A refusal
  // takes the same path, with its error text.
  createdMessage_ = json::text(json::at(*reply, key));
  reload();
}

// The question depends on the rank, and without one nothing happens. A master who wants to create
// a guild reads three parts: leave before creating, leave the guild, the apprentices leave too.
void Guilds::leaveGuild(bool create) {
  const Trad& t = s.trad();
  QString question;
  switch (guildlvl) {
    case kLord: question = t.text(Text::DissolveGuild); break;
    case kMaster: question = t.text(Text::LeaveGuild) + " " + t.text(Text::ApprenticesLeaveToo); break;
    case kApprentice: question = t.text(Text::LeaveGuild); break;
    default: return;
  }
  if (create) question = t.text(Text::LeaveBeforeCreating) + " " + question;
  s.question(s.context().view.guilds.guilds, question, [this] { doLeaveGuilds(); });
}

void Guilds::doLeaveGuilds() {
  s.context().dialogs.close();
  const platform::FormVariables vars{{"id", "me"}};
  s.context().api.call(
      "/guilds/", "DELETE", &vars, [this](const QByteArray& body) { onLeaveGuilds(body); }, "doLeaveGuilds");
}

void Guilds::onLeaveGuilds(const QByteArray& body) {
  // An unreadable reply leaves the screen as it is, without a reload.
  if (json::parse(body)) reload();
}

// --- inviting ----------------------------------------------------------------------------

void Guilds::addToGuild() {
  const Trad& t = s.trad();
  platform::Screen* screen = s.context().view.guilds.guilds;
  // Apprentices are counted under the player's own id, masters over the whole tree; inviteCheck
  // uses the count that suits the rank.
  const Invite check =
      inviteCheck(guildlvl, countGuildMember(kApprentice, s.context().session.userid), countGuildMember(kMaster));
  switch (check) {
    case Invite::ApprenticeCannot: s.tell(screen, t.text(Text::ApprenticeCannotAdd)); return;
    case Invite::MasterFull: s.tell(screen, t.text(Text::MasterHasFourApprentices)); return;
    case Invite::LordFull: s.tell(screen, t.text(Text::LordHasFourMasters)); return;
    case Invite::NoGuild: s.tell(screen, t.text(Text::GuildBeforeInviting)); return;
    case Invite::Ask: break;
  }
  s.question(
      screen, t.text(Text::EnterFriendPseudo), [this] { doAddToGuild(); }, true);
}

void Guilds::doAddToGuild() {
  const platform::FormVariables vars{{"pseudo", s.typed()}};
  s.context().api.call(
      "/guilds/requests/", "POST", &vars, [this](const QByteArray& body) { onAddToGuild(body); }, "doAddToGuild");
}

void Guilds::onAddToGuild(const QByteArray& body) {
  const auto reply = json::parse(body);
  if (!reply || !json::has(*reply, "msg")) return;
  // Over the input box, which stays for another name.
  s.tell(s.context().view.guilds.guilds, json::text(json::at(*reply, "msg")), Slot::Second);
}

// --- an invitation ---------------------------------------------------------------------

void Guilds::getGuildReq() {
  if (!invited()) return;
  const Trad& t = s.trad();
  s.box(s.context().view.guilds.guilds, json::text(guildreq) + t.text(Text::GuildInvitation),
        {{t.text(Text::OK), [this](platform::PointerEvent&) { joinGuild(); }},
         {t.text(Text::Cancel), [this](platform::PointerEvent&) { refuseGlRequest(); }}});
}

void Guilds::joinGuild() {
  s.context().dialogs.close();
  // The form is built before guildreqid is set to 0 below, or the server would be sent that 0.
  const platform::FormVariables vars{{"id", json::text(guildreqid)}, {"action", "accept"}};
  // Remembered for readSummary: the summary read after the reload may still carry this invitation.
  answeredInvitation_ = guildreqid;
  guildreq = 0;
  guildreqid = 0;
  s.context().api.call(
      "/guilds/requests/", "PUT", &vars, [this](const QByteArray&) { reload(); }, "joinGuild");
}

void Guilds::refuseGlRequest() {
  s.context().dialogs.close();
  const platform::FormVariables vars{{"id", json::text(guildreqid)}};
  answeredInvitation_ = guildreqid;
  guildreq = 0;
  guildreqid = 0;
  // No reload follows a refusal, since the tree on the screen is not changed by it.
  s.context().api.call("/guilds/requests/", "DELETE", &vars, nullptr, "refuseGlRequest");
}

// --- clearing ----------------------------------------------------------------------------

void Guilds::cleanGuilds() {
  // Closes the boxes first, so a caller that wants to show one has to open it after this call.
  s.closeBoxes();
  removeArtefact();
  glname.clear();
  if (platform::TextField* name = s.context().view.guilds.glname) name->setText(QString());
  for (const QPointer<ui::Perso>& p : plf) takeAway(p);
  plf.clear();
  // The guild ranking is opened from this screen as well, so its rows are cleared along with the
  // tree.
  s.rankings().clearGuildRows();
}

}  // namespace social
