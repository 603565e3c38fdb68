/*
 * Stores guilds, their members and open invitations in three tables, with at most one membership
 * per player. An invitation records the place offered, but join does not look it up: the caller
 * passes the guild, rank and master on. The writers that need several statements run them in a
 * Transaction and commit last, and removeMembership relies on the one its caller has opened. Reads
 * give an empty result when no row matches.
 */
#include "GuildStore.h"

#include "Sql.h"

namespace sandbox {
namespace {

// oneInvitation reads these columns by position, so a change of order here has to be repeated
// there.
const QString kInviteColumns = "id, gid, inviter, invitee, rank, master";

// Reads by position: the SELECTs in membership and members must both list userid, gid, rank and
// master in this order.
GuildMember readMember(const QSqlQuery& q) {
  return GuildMember{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toLongLong()};
}

}  // namespace

// UNIQUE on userid is what limits a player to one guild, and UNIQUE with NOCASE on name makes
// "Wolves" and "wolves" collide. Invitations have no such constraint, so invite itself keeps them
// to one per guild and invitee.
bool GuildStore::createTables() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  return query.exec(
             "CREATE TABLE IF NOT EXISTS guilds (gid INTEGER PRIMARY KEY AUTOINCREMENT,"
             " name TEXT NOT NULL UNIQUE COLLATE NOCASE, lord INTEGER NOT NULL,"
             " artefact INTEGER NOT NULL DEFAULT 0)") &&
         // The row id keeps the order of joining, which the guild tree follows.
         query.exec(
             "CREATE TABLE IF NOT EXISTS guildmembers (id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " userid INTEGER NOT NULL UNIQUE, gid INTEGER NOT NULL, rank INTEGER NOT NULL,"
             " master INTEGER NOT NULL DEFAULT 0)") &&
         query.exec("CREATE INDEX IF NOT EXISTS guildmembers_gid ON guildmembers(gid)") &&
         query.exec(
             "CREATE TABLE IF NOT EXISTS guildinvites (id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " gid INTEGER NOT NULL, inviter INTEGER NOT NULL, invitee INTEGER NOT NULL,"
             " rank INTEGER NOT NULL, master INTEGER NOT NULL DEFAULT 0)");
}

std::optional<Guild> GuildStore::guild(qint64 gid) const { return oneGuild("gid = ?", gid); }

std::optional<Guild> GuildStore::named(const QString& name) const { return oneGuild("name = ? COLLATE NOCASE", name); }

// The condition becomes part of the SQL text while the value is bound, so where must be fixed text
// from this class and player input belongs in value.
std::optional<Guild> GuildStore::oneGuild(const QString& where, const QVariant& value) const {
  QSqlQuery q = runSql(connection_, "SELECT gid, name, lord, artefact FROM guilds WHERE " + where, {value});
  if (!q.next()) return std::nullopt;
  return Guild{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toInt()};
}

std::optional<GuildMember> GuildStore::membership(qint64 userId) const {
  QSqlQuery q = runSql(connection_, "SELECT userid, gid, rank, master FROM guildmembers WHERE userid = ?", {userId});
  if (!q.next()) return std::nullopt;
  return readMember(q);
}

std::vector<GuildMember> GuildStore::members(qint64 gid) const {
  QSqlQuery q =
      runSql(connection_, "SELECT userid, gid, rank, master FROM guildmembers WHERE gid = ? ORDER BY id", {gid});
  std::vector<GuildMember> result;
  while (q.next()) result.push_back(readMember(q));
  return result;
}

int GuildStore::mastersOf(qint64 gid) const {
  return int(firstNumber(connection_, "SELECT COUNT(*) FROM guildmembers WHERE gid = ? AND rank = ?", {gid, kMaster}));
}

int GuildStore::apprenticesOf(qint64 master) const {
  return int(firstNumber(connection_, "SELECT COUNT(*) FROM guildmembers WHERE master = ? AND rank = ?",
                         {master, kApprentice}));
}

// LEFT JOIN keeps guilds whose members have no character row, and COALESCE turns their NULL sum
// into 0. Members with 120 and 80 xp give a score of 200; of two guilds with 200, the lower gid
// comes first.
std::vector<GuildScore> GuildStore::ranking() const {
  QSqlQuery q = runSql(connection_,
                       "SELECT g.gid, g.name, g.lord, COALESCE(SUM(c.xp), 0) AS score FROM guilds g"
                       " LEFT JOIN guildmembers m ON m.gid = g.gid LEFT JOIN characters c ON c.userid = m.userid"
                       " GROUP BY g.gid ORDER BY score DESC, g.gid");
  std::vector<GuildScore> result;
  while (q.next())
    result.push_back(
        GuildScore{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toLongLong()});
  return result;
}

// A founder who already belongs to a guild is turned away, unlike in join, which gives up the old
// place. The guild row goes in first because the lord's membership needs its gid.
qint64 GuildStore::create(const QString& name, qint64 lord, int artefact) {
  if (membership(lord)) return 0;
  Transaction transaction(connection_);
  const qint64 gid =
      runSql(connection_, "INSERT INTO guilds (name, lord, artefact) VALUES (?, ?, ?)", {name, lord, artefact})
          .lastInsertId()
          .toLongLong();
  // A name already taken, in whatever ASCII case, makes the insert fail and leaves no id, which
  // ends the creation here.
  if (gid <= 0) return 0;
  if (!runSql(connection_, "INSERT INTO guildmembers (userid, gid, rank) VALUES (?, ?, ?)", {lord, gid, kLord})
           .isActive())
    return 0;
  return transaction.commit() ? gid : 0;
}

bool GuildStore::leave(qint64 userId) {
  const auto member = membership(userId);
  if (!member) return false;
  Transaction transaction(connection_);
  return removeMembership(*member) && transaction.commit();
}

// The old membership has to go before the insert, or UNIQUE on userid would refuse the new row.
// Since that goes through removeMembership, a lord who joins elsewhere dissolves the old guild and
// a master takes the apprentices out. The master argument is stored for an apprentice only; other
// ranks get 0.
bool GuildStore::join(qint64 userId, qint64 gid, int rank, qint64 master) {
  Transaction transaction(connection_);
  if (const auto current = membership(userId); current && !removeMembership(*current)) return false;
  return runSql(connection_, "INSERT INTO guildmembers (userid, gid, rank, master) VALUES (?, ?, ?, ?)",
                {userId, gid, rank, rank == kApprentice ? master : 0})
             .isActive() &&
         runSql(connection_, "DELETE FROM guildinvites WHERE invitee = ? AND gid = ?", {userId, gid}).isActive() &&
         transaction.commit();
}

// The invitations a leaver made go with them: nobody could be placed by them any more.
bool GuildStore::removeMembership(const GuildMember& m) {
  // Without its lord the guild goes entirely: invitations, members and the guild row. These are
  // several statements, so they need the transaction that leave or join has open.
  if (m.rank == kLord)
    return runSql(connection_, "DELETE FROM guildinvites WHERE gid = ?", {m.gid}).isActive() &&
           runSql(connection_, "DELETE FROM guildmembers WHERE gid = ?", {m.gid}).isActive() &&
           runSql(connection_, "DELETE FROM guilds WHERE gid = ?", {m.gid}).isActive();
  // The rank and master test catches a master's apprentices in the same DELETE. If master 5 has
  // apprentices 8 and 9, three membership rows go; for an apprentice only its own row matches.
  return runSql(connection_, "DELETE FROM guildinvites WHERE inviter = ?", {m.userId}).isActive() &&
         runSql(connection_, "DELETE FROM guildmembers WHERE userid = ? OR (rank = ? AND master = ?)",
                {m.userId, kApprentice, m.userId})
             .isActive();
}

// The delete and the insert share a transaction, so a replacement counts as one change. The new
// row gets a higher id, which moves a renewed invitation behind the invitee's others in
// oldestInvitationFor.
qint64 GuildStore::invite(const GuildInvite& i) {
  Transaction transaction(connection_);
  if (!runSql(connection_, "DELETE FROM guildinvites WHERE gid = ? AND invitee = ?", {i.gid, i.invitee}).isActive())
    return 0;
  const qint64 id =
      runSql(connection_, "INSERT INTO guildinvites (gid, inviter, invitee, rank, master) VALUES (?, ?, ?, ?, ?)",
             {i.gid, i.inviter, i.invitee, i.rank, i.master})
          .lastInsertId()
          .toLongLong();
  // The condition covers both the id and the commit: after a failed insert no commit is tried, and
  // an id is returned only once it is stored.
  return id > 0 && transaction.commit() ? id : 0;
}

std::optional<GuildInvite> GuildStore::invitation(qint64 id) const { return oneInvitation("id = ?", id); }

std::optional<GuildInvite> GuildStore::oldestInvitationFor(qint64 invitee) const {
  return oneInvitation("invitee = ?", invitee);
}

bool GuildStore::removeInvitation(qint64 id) {
  const QSqlQuery q = runSql(connection_, "DELETE FROM guildinvites WHERE id = ?", {id});
  return q.isActive() && q.numRowsAffected() == 1;
}

// Ordering by id with LIMIT 1 picks the oldest match. That matters for an invitee with invitations
// from several guilds; a lookup by id has one match at most.
std::optional<GuildInvite> GuildStore::oneInvitation(const QString& where, qint64 value) const {
  QSqlQuery q = runSql(
      connection_, "SELECT " + kInviteColumns + " FROM guildinvites WHERE " + where + " ORDER BY id LIMIT 1", {value});
  if (!q.next()) return std::nullopt;
  return GuildInvite{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                     q.value(3).toLongLong(), q.value(4).toInt(),      q.value(5).toLongLong()};
}

}  // namespace sandbox
