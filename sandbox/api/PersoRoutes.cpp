// persos and persos/players: the character summary and the player details.
#include "Routes.h"

#include "PlayerText.h"
#include "catalogue/Avatars.h"
#include "catalogue/Catalogue.h"
#include "db/CharacterStore.h"
#include "db/LibraryStore.h"

namespace sandbox {
namespace {

// The field order matters: equippedStats fills this struct by position from the character's base
// figures.
struct Stats {
  int str = 0, intel = 0, dex = 0, wis = 0, action = 0, con = 0;
};

// Current values: the base figures raised or lowered by the equipped cards.
Stats equippedStats(const Character& c, const LibraryStore& library) {
  // Starts from the base figures, so a character wearing nothing gets the same numbers back. The
  // list must stay in the order of the fields of Stats.
  Stats s{c.str, c.intel, c.dex, c.wis, c.action, c.con};
  for (const OwnedCard& card : library.cards(c.userId)) {
    // A card with no equip value is owned but not worn, so it changes nothing.
    if (card.equip.isEmpty()) continue;
    // A stored card whose id the catalogue does not hold is passed over rather than failing the
    // whole reply.
    const CatalogueItem* item = findItem(card.itemId);
    if (!item) continue;
    // Amounts carry their own sign and add up across cards. Chainmail has CONS 3 and DEX -1, so
    // base values of 10 and 10 become con 13 and dex 9. Kinds outside these six, such as DMG or
    // TIME, match no branch.
    for (const CardEffect& effect : item->effects) {
      if (effect.kind == "STR")
        s.str += effect.amount;
      else if (effect.kind == "INT")
        s.intel += effect.amount;
      else if (effect.kind == "DEX")
        s.dex += effect.amount;
      else if (effect.kind == "WIZ")
        s.wis += effect.amount;
      else if (effect.kind == "ACTION")
        s.action += effect.amount;
      else if (effect.kind == "CONS")
        s.con += effect.amount;
    }
  }
  return s;
}

std::string text(const QString& value) { return value.toStdString(); }

}  // namespace

void addPersoRoutes(ApiRouter& router, ApiContext& context) {
  router.add("GET", "/persos", [&context](const ApiRequest& call) {
    const auto c = context.characters.find(call.ownId());
    if (!c) return ApiReply::error("unknown character");
    Json summary{
        {"name", text(c->pseudo)}, {"xp", c->xp}, {"level", c->level}, {"balance", c->gold}, {"pimg", text(c->pimg())}};
    // Merged after the character's own fields; the two sets share no key, so neither overwrites
    // the other.
    summary.update(socialSummary(context, c->userId));
    return ApiReply::ok(std::move(summary));
  });

  // The avatar gallery's choice becomes the character's picture.
  router.add("PUT", "/persos", [&context](const ApiRequest& call) {
    const qint64 userId = call.ownId();
    bool ok = false;
    // Text that is not a number leaves ok false, which the range check below turns into a refusal.
    const int avatar = call.value("avatar").toInt(&ok);
    if (!userId) return ApiReply::error("unknown character");
    // Both ends are included: 1 and 39 pass, 0 and 40 are refused before anything is stored.
    if (!ok || avatar < 1 || avatar > kAvatarCount)
      return ApiReply::error(
          playerText(context.accounts, userId, "This avatar does not exist.", "Cet avatar n'existe pas."));
    if (!context.characters.setAvatar(userId, avatar)) return ApiReply::error("unknown character");
    // The picture is worked out from the avatar just stored, so the character need not be read
    // again.
    return ApiReply::ok({{"ok", 1}, {"pimg", text(Character::pimgOf(avatar))}});
  });

  // Any player's details may be shown, not only one's own.
  router.add("GET", "/persos/players", [&context](const ApiRequest& call) {
    const QString id = call.value("id");
    // Text that is not a number converts to 0 and ends as an unknown player below.
    const qint64 userId = id == QLatin1String("me") ? call.userId : id.toLongLong();
    const auto c = context.characters.find(userId);
    if (userId <= 0 || !c) return ApiReply::error("unknown player");
    const Stats now = equippedStats(*c, context.library);
    // One object, not an array. Each figure comes twice: str1 is the base strength, gstr1 the
    // strength with equipment counted.
    return ApiReply::ok({{"players",
                          {{"name1", text(c->pseudo)},
                           {"race1", text(c->race)},
                           {"align1", text(c->align)},
                           {"sex1", text(c->sex)},
                           {"lev1", c->level},
                           {"pimg1", text(c->pimg())},
                           {"str1", c->str},
                           {"gstr1", now.str},
                           {"int1", c->intel},
                           {"gint1", now.intel},
                           {"dex1", c->dex},
                           {"gdex1", now.dex},
                           {"wis1", c->wis},
                           {"gwis1", now.wis},
                           {"action1", c->action},
                           {"gaction1", now.action},
                           {"con1", c->con},
                           {"gcon1", now.con}}}});
  });
}

}  // namespace sandbox
