// friends/rank and guilds/rank: the two rankings, cut in pages of six rows.
#include "Routes.h"

#include "db/CharacterStore.h"
#include "db/FriendStore.h"
#include "db/GuildStore.h"

#include <algorithm>

namespace sandbox {
namespace {

// Both rankings share this page size; firstRow and the two row loops must use the same one.
constexpr int kPageRows = 6;

// The first row of the page asked for. A negative start leaves the page to us: the one
// that holds the row `own` (-1: none, the first page). A start past the end gives the last page.
int firstRow(const ApiRequest& call, int total, int own) {
  bool ok = false;
  // A start that is absent or not a number leaves ok false and is treated like a negative one.
  const qint64 start = call.value("start").trimmed().toLongLong(&ok);
  // Integer division rounds down to the start of a page: row 14 gives 14 / 6 * 6 = 12, so rows 12
  // to 17 are shown.
  if (!ok || start < 0) return own < 0 ? 0 : own / kPageRows * kPageRows;
  // The last page is the last six rows, not a multiple of six: with 14 rows it starts at 8. With
  // fewer than six rows, or none, it starts at 0.
  if (start >= total) return std::max(0, total - kPageRows);
  // The narrowing loses nothing, since start is now between 0 and total - 1.
  return int(start);
}

ApiReply friendRanking(const ApiContext& context, const ApiRequest& call) {
  std::vector<Character> entries;
  std::vector<qint64> ids = context.friends.friendsOf(call.userId);
  // The player is ranked among the friends, so the list holds a row to centre the default page on.
  ids.push_back(call.userId);
  // Ids without a character are dropped here, before total is taken, so places have no gaps.
  for (qint64 id : ids)
    if (auto c = context.characters.find(id)) entries.push_back(std::move(*c));
  // Most experience first. Equal scores fall back on the user id, which keeps the order the same
  // from one page request to the next.
  std::sort(entries.begin(), entries.end(),
            [](const Character& a, const Character& b) { return a.xp != b.xp ? a.xp > b.xp : a.userId < b.userId; });
  const int total = int(entries.size());
  int own = -1;
  for (int i = 0; i < total; ++i)
    if (entries[i].userId == call.userId) own = i;
  auto rows = Json::array();
  const int first = firstRow(call, total, own);
  // An empty ranking or a short last page simply ends the loop early. The place sent as st counts
  // from 1 over the whole ranking, not within the page.
  for (int i = first; i < std::min(total, first + kPageRows); ++i) {
    const Character& c = entries[i];
    const auto member = context.guilds.membership(c.userId);
    rows.push_back({{"userid", c.userId},
                    {"pseudo", c.pseudo.toStdString()},
                    {"pimg", c.pimg().toStdString()},
                    {"xp", c.xp},
                    {"st", i + 1},
                    {"stm", total},
                    {"gid", member ? member->gid : 0}});
  }
  return ApiReply::ok({{"friends", std::move(rows)}});
}

// Each guild stands as its lord's portrait.
ApiReply guildRanking(const ApiContext& context, const ApiRequest& call) {
  // The store's order is taken as the ranking; nothing is sorted again here.
  const std::vector<GuildScore> scores = context.guilds.ranking();
  const int total = int(scores.size());
  const qint64 ownGuild = call.positive("id");
  // Stays -1 when no guild in the ranking has the id asked for, which makes firstRow choose the
  // first page.
  int own = -1;
  for (int i = 0; i < total; ++i)
    if (scores[i].gid == ownGuild) own = i;
  auto rows = Json::array();
  const int first = firstRow(call, total, own);
  for (int i = first; i < std::min(total, first + kPageRows); ++i) {
    const GuildScore& g = scores[i];
    // A guild whose lord has no character keeps its row, with empty texts, so the places of the
    // others do not shift.
    const auto lord = context.characters.find(g.lord);
    rows.push_back({{"gid", g.gid},
                    {"gname", g.name.toStdString()},
                    {"userid", g.lord},
                    {"pseudo", lord ? lord->pseudo.toStdString() : std::string()},
                    {"pimg", lord ? lord->pimg().toStdString() : std::string()},
                    {"st", i + 1},
                    {"stm", total}});
  }
  return ApiReply::ok({{"guilds", std::move(rows)}});
}

}  // namespace

void addRankRoutes(ApiRouter& router, ApiContext& context) {
  router.add("GET", "/friends/rank", [&context](const ApiRequest& call) { return friendRanking(context, call); });
  router.add("GET", "/guilds/rank", [&context](const ApiRequest& call) { return guildRanking(context, call); });
}

}  // namespace sandbox
