// What the friend lists, the guild tree and the character summary say of a player.
#include "Routes.h"

#include "catalogue/Catalogue.h"
#include "db/AccountStore.h"
#include "db/CharacterStore.h"
#include "db/FriendStore.h"
#include "db/GuildStore.h"

namespace sandbox {

qint64 playerNamed(const ApiContext& context, const QString& pseudo) {
  constexpr int kMaxPseudo = 64;
  const QString name = pseudo.trimmed();
  // The length is measured after trimming, so surrounding spaces do not count and a name of
  // exactly 64 passes. Anything longer never reaches the store.
  if (name.isEmpty() || name.size() > kMaxPseudo) return 0;
  return context.characters.userIdForPseudo(name);
}

Json playerRecord(const ApiContext& context, qint64 userId) {
  const auto c = context.characters.find(userId);
  // A default Json is null, which is how callers recognise an unknown player.
  if (!c) return Json();
  return {
      {"userid", userId}, {"pseudo", c->pseudo.toStdString()}, {"pimg", c->pimg().toStdString()}, {"level", c->level}};
}

Json socialSummary(const ApiContext& context, qint64 userId) {
  const auto member = context.guilds.membership(userId);
  // Each lookup depends on the one before: no membership means no guild, and no guild means no
  // artefact, so the fields below fall back to 0 together.
  const auto guild = member ? context.guilds.guild(member->gid) : std::nullopt;
  const CatalogueItem* artefact = guild ? findItem(guild->artefact) : nullptr;
  const auto account = context.accounts.find(userId);
  const bool french = account && account->lang == QLatin1String("fr");
  // Every guild key is present even for a player without a guild. Note that glartefact changes
  // type: a name when there is an artefact, the number 0 otherwise.
  Json summary{{"gl", guild ? guild->gid : 0},
               {"gllord", guild ? guild->lord : 0},
               {"glartefact", artefact ? Json((french ? artefact->nameFr : artefact->nameEn).toStdString()) : Json(0)},
               {"glartid", artefact ? artefact->id : 0},
               {"glreqid", 0},
               {"glreq", 0}};
  // Only the oldest invitation is told, replacing the two zeros set above. An inviter without a
  // character shows as "?".
  if (const auto invite = context.guilds.oldestInvitationFor(userId)) {
    const auto inviter = context.characters.find(invite->inviter);
    summary["glreqid"] = invite->id;
    summary["glreq"] = inviter ? inviter->pseudo.toStdString() : std::string("?");
  }
  // Added last, after the guild fields, to keep the summary's order.
  summary["frreq"] = context.friends.requestCount(userId);
  return summary;
}

}  // namespace sandbox
