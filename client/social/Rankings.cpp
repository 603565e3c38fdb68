/*
 * Both rankings take the same path: a request carrying rankstart goes out, dispRows lays out the
 * rows of the reply, and the objects made are appended to that ranking's list so that they can be
 * taken away later. The rows also set rankstart and rankmax, from which turnPage works out the
 * next request. The two rankings share these fields, so they hold the values of the one handled
 * last. Pressing a row opens the player's details or loads the guild.
 */
#include "Rankings.h"

#include "Friends.h"
#include "Guilds.h"
#include "Social.h"
#include "art/Art.h"
#include "cache/NetClassFactory.h"
#include "net/ApiClient.h"
#include "platform/Screens.h"
#include "platform/Picture.h"
#include "platform/TextField.h"
#include "ui/Perso.h"

#include <algorithm>

namespace social {

namespace {
// The page buttons move by this many positions; dispRows itself sets no limit and lays out each
// object row the reply holds.
constexpr int kPageRows = 6;
constexpr qreal kRowScale = 0.45, kRowStep = 110;
constexpr unsigned kRankColour = 16768768;
// Positions and counts from outside are held here, so that page arithmetic cannot overflow.
constexpr long long kMaxRank = 1'000'000'000'000LL;

long long held(const Json& v) { return std::clamp(json::integer(v), -kMaxRank, kMaxRank); }

platform::TextField* rankText(const QString& text, int size, QRectF rect, platform::DisplayObject* parent) {
  auto* t = new platform::TextField("ranktext");
  t->setFormat({QString(), size, QColor::fromRgb(kRankColour), 0, false});
  t->setWordWrap(true);
  t->setSize(rect.size());
  t->setPos(rect.topLeft());
  t->setText(text);
  parent->addChild(t);
  return t;
}
}  // namespace

Rankings::Rankings(Social& social) : s(social) {}

long long Rankings::pageStart(Page page, long long start, long long max) {
  switch (page) {
    case Page::Top: return 0;
    case Page::Up: return std::max(0LL, start - kPageRows);
    // With 20 entries, Down from 12 gives min(14, 18) = 14, so the last page asked for is still a
    // full one, positions 14 to 19. Up from there gives 8, and Up from 3 stops at 0.
    case Page::Down: return std::min(max - kPageRows, start + kPageRows);
    case Page::Bottom: return max - kPageRows;
  }
  return start;
}

// st counts from 1 and the start from 0: with -2 and a first row whose st is 13, the start becomes
// 12. For the rows after it the start is no longer -2, so it stays 12. The max keeps an st of 0
// from giving -1.
long long Rankings::adoptStart(long long start, long long st) { return start == -2 ? std::max(0LL, st - 1) : start; }

int Rankings::numberSize(long long st) {
  if (st > 99) return 25;
  if (st > 9) return 30;
  return 55;
}

void Rankings::wire() {
  // Same order as in PageButtons, since the index pairs a button with its page.
  const Page pages[] = {Page::Top, Page::Up, Page::Down, Page::Bottom};
  for (bool friends : {true, false}) {
    const PageButtons& buttons = friends ? s.context().view.friends.pages : s.context().view.guilds.pages;
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i])
        buttons[i]->addPressHandler(
            [this, page = pages[i], friends](platform::PointerEvent&) { turnPage(page, friends); });
  }
}

void Rankings::showPages(const PageButtons& pages, bool shown) {
  for (platform::DisplayObject* b : pages) platform::setShown(b, shown);
}

void Rankings::turnPage(Page page, bool friends) {
  rankstart = pageStart(page, rankstart, rankmax);
  if (friends)
    friendRank();
  else
    guildRank();
}

// --- friends ---------------------------------------------------------------------------

void Rankings::friendRank() {
  s.friends().cleanFriends();
  s.context().api.call(
      "/friends/rank/?start=" + QString::number(rankstart), "GET", nullptr,
      [this](const QByteArray& b) { doFriendRank(b); }, "friendRank");
}

void Rankings::doFriendRank(const QByteArray& body) {
  const auto reply = json::parse(body);
  if (!reply) return;
  dispRankFriends(json::at(*reply, "friends"));
}

void Rankings::dispRankFriends(const Json& rows) { rankfriendlst += dispRows(rows, true); }

void Rankings::getFriendsById(platform::PointerEvent& e) {
  auto* row = dynamic_cast<ui::Perso*>(e.currentTarget);
  if (!row) return;
  s.currpersoid = row->userid;
  if (s.context().dispGMem) s.context().dispGMem(row->userid);
}

// --- guilds ----------------------------------------------------------------------------

void Rankings::guildRank() {
  s.guilds().cleanGuilds();
  s.context().api.call(
      "/guilds/rank/?id=" + QString::number(s.guilds().guildid) + "&start=" + QString::number(rankstart), "GET",
      nullptr, [this](const QByteArray& b) { doGuildRank(b); }, "guildRank");
}

void Rankings::doGuildRank(const QByteArray& body) {
  const auto reply = json::parse(body);
  if (!reply) return;
  dispRankGuilds(json::at(*reply, "guilds"));
}

void Rankings::dispRankGuilds(const Json& rows) { rankguildlst += dispRows(rows, false); }

void Rankings::getGuildsById(platform::PointerEvent& e) {
  auto* row = dynamic_cast<ui::Perso*>(e.currentTarget);
  if (!row) return;
  // guildRank sends this same guildid, so picking a row also changes the id that later guild
  // ranking requests carry.
  s.guilds().guildid = held(row->gid);
  s.guilds().getGuilds();
}

// --- rows ------------------------------------------------------------------------------

QList<QPointer<platform::DisplayObject>> Rankings::dispRows(const Json& rows, bool friends) {
  const Social::Context& c = s.context();
  platform::Screen* screen = friends ? c.view.friends.friends : c.view.guilds.guilds;
  platform::DisplayObject* btnrank = friends ? c.view.friends.btnrank : c.view.guilds.btnrank;
  // The page buttons appear before any row is read, so a reply without rows still leaves a way to
  // turn the page.
  showPages(friends ? c.view.friends.pages : c.view.guilds.pages, true);
  QList<QPointer<platform::DisplayObject>> shown;
  if (!screen || !btnrank) return shown;
  const qreal right = btnrank->x() + btnrank->width();
  int i = 0;
  json::forEach(rows, [&](const Json& row) {
    if (!row.is_object()) return;
    // The total comes with the rows: the last row read decides it, and a page without rows leaves
    // the earlier rankmax standing.
    rankmax = held(json::at(row, "stm"));
    const long long st = held(json::at(row, "st"));
    rankstart = adoptStart(rankstart, st);
    // The rows carry no level: the portrait shows none.
    auto* portrait = new ui::Perso(json::at(row, "userid"), json::text(json::at(row, "pseudo")),
                                   json::text(json::at(row, "pimg")), QString(),
                                   [this, friends](platform::PointerEvent& e) {
                                     if (friends)
                                       getFriendsById(e);
                                     else
                                       getGuildsById(e);
                                   },
                                   {c.loaders, c.web.myhost});
    if (portrait->frame)
      portrait->frame->setPixmap(art::picture("Persoplain", QSizeF(ui::Perso::kFrameSize, ui::Perso::kFrameSize)));
    portrait->gid = json::at(row, "gid");
    portrait->setScaleXY(kRowScale, kRowScale);
    // i counts only the rows laid out, so a skipped element leaves no gap: row 0 stands at y 10,
    // row 1 at 120, row 5 at 560.
    portrait->setPos(right + 100, 10 + kRowStep * i);
    screen->addChild(portrait);
    const qreal top = portrait->y() + 10;
    const QString name = friends ? json::text(json::at(row, "pseudo")) + "\n" + json::text(json::at(row, "xp"))
                                 : json::text(json::at(row, "gname"));
    // A friend's label holds two lines, name and xp, hence twice the height of a guild's.
    auto* label =
        rankText(name, 35, QRectF(portrait->x() + portrait->width() + 20, top, 300, friends ? 140 : 70), screen);
    auto* number =
        rankText(QString::number(st), numberSize(st), QRectF(right + 20, top, friends ? 70 : 50, 70), screen);
    shown << portrait << label << number;
    ++i;
  });
  return shown;
}

void Rankings::clearFriendRows() {
  // takeAway accepts null, so objects deleted elsewhere in the meantime, whose QPointer has
  // emptied, are passed over.
  for (const auto& o : rankfriendlst) takeAway(o);
  rankfriendlst.clear();
}

void Rankings::clearGuildRows() {
  for (const auto& o : rankguildlst) takeAway(o);
  rankguildlst.clear();
}

}  // namespace social
