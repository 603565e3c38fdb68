#pragma once
// Guilds: a lord, masters under the lord, apprentices under a master; and the
// invitations still waiting for an answer.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace sandbox {

struct Guild {
  qint64 gid = 0;
  QString name;
  qint64 lord = 0;
  int artefact = 0;  // catalogue id of the guild's artefact card; 0: none
};

struct GuildMember {
  qint64 userId = 0;
  qint64 gid = 0;
  int rank = 0;       // GuildStore::kLord, kMaster, kApprentice
  qint64 master = 0;  // an apprentice's master; 0 for the others
};

struct GuildInvite {
  qint64 id = 0;
  qint64 gid = 0;
  qint64 inviter = 0, invitee = 0;
  int rank = 0;       // the rank the invitee would take
  qint64 master = 0;  // for an apprentice: the master it would serve
};

struct GuildScore {
  qint64 gid = 0;
  QString name;
  qint64 lord = 0;
  qint64 xp = 0;  // the members' experience together
};

class GuildStore {
 public:
  static constexpr int kLord = 1, kMaster = 2, kApprentice = 3;
  static constexpr int kMaxMasters = 4, kMaxApprentices = 4;

  explicit GuildStore(QString connectionName) : connection_(std::move(connectionName)) {}
  bool createTables();

  std::optional<Guild> guild(qint64 gid) const;
  std::optional<Guild> named(const QString& name) const;  // compared without case
  std::optional<GuildMember> membership(qint64 userId) const;
  std::vector<GuildMember> members(qint64 gid) const;  // in the order they joined
  int mastersOf(qint64 gid) const;
  int apprenticesOf(qint64 master) const;
  // Best first: by the members' experience, then the oldest guild.
  std::vector<GuildScore> ranking() const;

  // A new guild with its founder as lord; the guild id, 0 when it could not be made.
  qint64 create(const QString& name, qint64 lord, int artefact = 0);
  // A lord's leaving dissolves the guild; a master's takes its apprentices along.
  bool leave(qint64 userId);
  // Leaves the current guild if any and takes the place; this guild's invitations to the player go.
  bool join(qint64 userId, qint64 gid, int rank, qint64 master);

  // A later invitation from the same guild replaces an earlier one; the invitation id.
  qint64 invite(const GuildInvite& invite);
  std::optional<GuildInvite> invitation(qint64 id) const;
  std::optional<GuildInvite> oldestInvitationFor(qint64 invitee) const;
  bool removeInvitation(qint64 id);

 private:
  bool removeMembership(const GuildMember& member);
  std::optional<Guild> oneGuild(const QString& where, const QVariant& value) const;
  std::optional<GuildInvite> oneInvitation(const QString& where, qint64 value) const;
  QString connection_;
};

}  // namespace sandbox
