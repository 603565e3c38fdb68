// guilds and guild invitations: the tree, founding, leaving or dissolving,
// inviting under the rank rules, answering an invitation.
#include "Routes.h"

#include "PlayerText.h"
#include "db/CharacterStore.h"
#include "db/ComputerPlayerStore.h"
#include "db/GuildStore.h"

namespace sandbox {
namespace {

// The length is taken after simplified(), in UTF-16 code units as QString::size() counts them, so
// a character outside the basic plane counts as two. kLongName spells out the 30 in both languages
// and has to change with this value.
constexpr int kMaxGuildName = 30;

constexpr Phrase kFounded{"Your guild %1 is founded.", "Votre guilde %1 est fondée."};
constexpr Phrase kLeaveFirst{"Leave your guild before founding a new one.",
                             "Quittez votre guilde avant d'en fonder une autre."};
constexpr Phrase kNoName{"Your guild needs a name.", "Votre guilde doit porter un nom."};
constexpr Phrase kLongName{"A guild name has at most 30 letters.", "Un nom de guilde compte au plus 30 lettres."};
constexpr Phrase kNameTaken{"A guild of that name already exists.", "Une guilde porte déjà ce nom."};
constexpr Phrase kNoGuild{"You are not in a guild.", "Vous n'êtes dans aucune guilde."};
constexpr Phrase kOnlyYours{"You can only leave your own guild.", "Vous ne pouvez quitter que votre propre guilde."};
constexpr Phrase kJoinFirst{"Create or join a guild before inviting anyone.",
                            "Créez ou rejoignez une guilde avant d'inviter quelqu'un."};
constexpr Phrase kApprentice{"An apprentice cannot invite new members.",
                             "Un apprenti ne peut pas inviter de nouveaux membres."};
// The 4 is fixed text here and in kMasterFull, while noRoomUnder compares with
// GuildStore::kMaxMasters and kMaxApprentices. Changing a limit means changing these sentences
// too.
constexpr Phrase kLordFull{"A lord cannot have more than 4 masters.",
                           "Un seigneur ne peut pas avoir plus de 4 maîtres."};
constexpr Phrase kMasterFull{"A master cannot have more than 4 apprentices.",
                             "Un maître ne peut pas avoir plus de 4 apprentis."};
constexpr Phrase kInviteSelf{"You are already in your guild.", "Vous êtes déjà dans votre guilde."};
constexpr Phrase kAlreadyMember{"%1 is already in your guild.", "%1 est déjà dans votre guilde."};
constexpr Phrase kInvited{"Your invitation was sent to %1.", "Votre invitation a été envoyée à %1."};
constexpr Phrase kJoined{"%1 joined your guild.", "%1 a rejoint votre guilde."};
constexpr Phrase kNoInvitation{"This invitation no longer exists.", "Cette invitation n'existe plus."};
constexpr Phrase kUnknownAnswer{"This answer is not known.", "Cette réponse est inconnue."};
constexpr Phrase kAlreadyIn{"You are already in this guild.", "Vous êtes déjà dans cette guilde."};
constexpr Phrase kNoRoom{"This guild has no room for you any more.", "Cette guilde n'a plus de place pour vous."};

// Why this member cannot place anybody under itself now; nothing when it can.
const Phrase* noRoomUnder(const ApiContext& context, const GuildMember& inviter) {
  // A lord's places are counted over the whole guild, a master's by the master's own user id. The
  // comparison is >=, so a count equal to the limit already refuses. The returned pointers refer
  // to namespace constants and stay valid after the call.
  if (inviter.rank == GuildStore::kLord)
    return context.guilds.mastersOf(inviter.gid) >= GuildStore::kMaxMasters ? &kLordFull : nullptr;
  if (inviter.rank == GuildStore::kMaster)
    return context.guilds.apprenticesOf(inviter.userId) >= GuildStore::kMaxApprentices ? &kMasterFull : nullptr;
  // Whatever rank is neither lord nor master ends here, so a new rank could not invite until it
  // gets a branch of its own.
  return &kApprentice;
}

// Extends the general player record with the guild fields. A null record is handed back before the
// fields are set; otherwise they would be written onto a record without a player.
Json memberRecord(const ApiContext& context, const GuildMember& member, const QString& guildName) {
  Json record = playerRecord(context, member.userId);
  if (record.is_null()) return record;
  record["lvl"] = member.rank;
  record["master"] = member.master;
  record["gl"] = guildName.toStdString();
  return record;
}

// The lord alone first, then each master followed by its apprentices, in the order they joined.
Json guildTree(const ApiContext& context, qint64 gid) {
  // A gid the store does not know gives an empty array, not an error. GET /guilds relies on this
  // when it passes 0 for a player without a guild.
  auto groups = Json::array();
  const auto guild = context.guilds.guild(gid);
  if (!guild) return groups;
  const std::vector<GuildMember> members = context.guilds.members(gid);
  for (const GuildMember& lord : members)
    if (lord.rank == GuildStore::kLord) groups.push_back(Json::array({memberRecord(context, lord, guild->name)}));
  // With lord L, masters A and B, and apprentice C under B, the result is [[L],[A],[B,C]]. The
  // member list is read once and scanned again for each master. An apprentice is placed by its
  // master's user id, so one whose master is not among the guild's masters appears in no group.
  for (const GuildMember& master : members) {
    if (master.rank != GuildStore::kMaster) continue;
    auto group = Json::array({memberRecord(context, master, guild->name)});
    for (const GuildMember& apprentice : members)
      if (apprentice.rank == GuildStore::kApprentice && apprentice.master == master.userId)
        group.push_back(memberRecord(context, apprentice, guild->name));
    groups.push_back(std::move(group));
  }
  return groups;
}

// Membership is checked before the name, so a player already in a guild is told to leave it first,
// whatever name was sent.
ApiReply found(ApiContext& context, const ApiRequest& call) {
  const qint64 me = call.userId;
  // simplified() trims the ends and turns inner runs of white space into one space: "  Red   Fox "
  // becomes "Red Fox", and a name of nothing but spaces becomes empty and gets kNoName.
  const QString name = call.value("name").simplified();
  if (context.guilds.membership(me)) return refuse(context, me, kLeaveFirst);
  if (name.isEmpty()) return refuse(context, me, kNoName);
  if (name.size() > kMaxGuildName) return refuse(context, me, kLongName);
  // create() runs only if the lookup found no guild of that name. If it returns false, the player
  // gets the same answer as for a taken name.
  if (context.guilds.named(name) || !context.guilds.create(name, me)) return refuse(context, me, kNameTaken);
  return ApiReply::ok({{"msg", say(context, me, kFounded, {name})}});
}

ApiReply invite(ApiContext& context, const ApiRequest& call) {
  const qint64 me = call.userId;
  const auto inviter = context.guilds.membership(me);
  if (!inviter) return refuse(context, me, kJoinFirst);
  // The inviter's rank and free places are checked before the name is looked up, so a player who
  // may not invite gets the same answer whatever name was typed.
  if (const Phrase* why = noRoomUnder(context, *inviter)) return refuse(context, me, *why);
  // A result of 0 stands for no such player, so it has to be tested before the id is used below.
  const qint64 other = playerNamed(context, call.value("pseudo"));
  if (!other) return refuse(context, me, kNoSuchPlayer);
  if (other == me) return refuse(context, me, kInviteSelf);
  const QString name = context.characters.find(other)->pseudo;
  const auto current = context.guilds.membership(other);
  // Membership in another guild is no obstacle: such a player falls through to the stored
  // invitation.
  if (current && current->gid == inviter->gid) return refuse(context, me, kAlreadyMember, {name});

  // The inviter's rank decides the place offered. Lord 7 of guild 3 inviting player 12 offers a
  // master's place with master 0; master 9 offers an apprentice's place with master 9. noRoomUnder
  // has already turned apprentices away, so an inviter who is not a lord is a master here.
  const bool asMaster = inviter->rank == GuildStore::kLord;
  const GuildInvite placement{
      0, inviter->gid, me, other, asMaster ? GuildStore::kMaster : GuildStore::kApprentice, asMaster ? 0 : me};
  // A computer-played account that is awake and in no guild joins at once.
  if (!current && context.computers.isAwake(other)) {
    // No invitation is stored on this path; the placement goes straight to join() and the message
    // says joined instead of invited.
    if (!context.guilds.join(other, placement.gid, placement.rank, placement.master))
      return ApiReply::error("joining failed");
    return ApiReply::ok({{"msg", say(context, me, kJoined, {name})}});
  }
  if (!context.guilds.invite(placement)) return ApiReply::error("invitation failed");
  return ApiReply::ok({{"msg", say(context, me, kInvited, {name})}});
}

// The limits are checked again: other invitations may have filled the places since.
ApiReply acceptInvitation(ApiContext& context, const ApiRequest& call) {
  const qint64 me = call.userId;
  // This route handles acceptance alone; refusing an invitation goes through DELETE on the same
  // path.
  if (call.value("action") != QLatin1String("accept")) return refuse(context, me, kUnknownAnswer);
  const auto invitation = context.guilds.invitation(call.positive("id"));
  // A missing invitation and one addressed to somebody else get the same reply, so the caller
  // cannot tell them apart.
  if (!invitation || invitation->invitee != me) return refuse(context, me, kNoInvitation);
  const auto inviter = context.guilds.membership(invitation->inviter);
  // The rank the inviter must still hold is worked back from the offered place: a master's place
  // needs a lord, an apprentice's place a master. If master 9 invited someone and has since become
  // lord, left or changed guild, the invitation no longer counts.
  const int inviterRank = invitation->rank == GuildStore::kMaster ? GuildStore::kLord : GuildStore::kMaster;
  if (!inviter || inviter->gid != invitation->gid || inviter->rank != inviterRank)
    return refuse(context, me, kNoInvitation);
  // Tested before the free places, so a member of a full guild hears that they are already in it,
  // not that there is no room.
  if (const auto current = context.guilds.membership(me); current && current->gid == invitation->gid)
    return refuse(context, me, kAlreadyIn);
  // The phrase returned serves as a yes or no here, because its wording addresses the inviter and
  // not the player who accepts.
  if (noRoomUnder(context, *inviter)) return refuse(context, me, kNoRoom);
  if (!context.guilds.join(me, invitation->gid, invitation->rank, invitation->master))
    return ApiReply::error("joining failed");
  return ApiReply::ok({{"ok", 1}});
}

}  // namespace

// The handlers keep a reference to context, so it must outlive the router they are added to.
void addGuildRoutes(ApiRouter& router, ApiContext& context) {
  // Any guild may be shown, from the ranking too; id=me: the player's own.
  router.add("GET", "/guilds", [&context](const ApiRequest& call) {
    const auto own = context.guilds.membership(call.userId);
    // For id=me a player without a guild yields 0. Any other value is read as a positive number
    // and may name a guild the caller does not belong to.
    const qint64 gid = call.value("id") == QLatin1String("me") ? (own ? own->gid : 0) : call.positive("id");
    return ApiReply::ok({{"guilds", guildTree(context, gid)}});
  });

  router.add("POST", "/guilds", [&context](const ApiRequest& call) { return found(context, call); });

  router.add("DELETE", "/guilds", [&context](const ApiRequest& call) {
    // The id in the request is only checked against the caller; leave() below is given the
    // caller's own user id.
    if (!call.ownId()) return refuse(context, call.userId, kOnlyYours);
    if (!context.guilds.leave(call.userId)) return refuse(context, call.userId, kNoGuild);
    return ApiReply::ok({{"ok", 1}});
  });

  router.add("POST", "/guilds/requests", [&context](const ApiRequest& call) { return invite(context, call); });
  router.add("PUT", "/guilds/requests", [&context](const ApiRequest& call) { return acceptInvitation(context, call); });

  // Refusing: only the invited player.
  router.add("DELETE", "/guilds/requests", [&context](const ApiRequest& call) {
    const auto invitation = context.guilds.invitation(call.positive("id"));
    // The inviter gets this refusal too, so an invitation cannot be withdrawn by its sender
    // through this route.
    if (!invitation || invitation->invitee != call.userId) return refuse(context, call.userId, kNoInvitation);
    context.guilds.removeInvitation(invitation->id);
    return ApiReply::ok({{"ok", 1}});
  });
}

}  // namespace sandbox
