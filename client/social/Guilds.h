#pragma once
// The guild screen: the tree of the guild shown (lord, masters, apprentices under
// their masters), its name and artefact, creating, leaving or dissolving,
// inviting under the rank limits, and answering an invitation.
#include "ClickWiring.h"
#include "platform/DisplayObject.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <optional>
#include <vector>

namespace ui {
class Perso;
}
namespace cards {
class Item;
}

namespace social {

class Social;

class Guilds {
 public:
  static constexpr int kLord = 1, kMaster = 2, kApprentice = 3;

  struct Placement {
    QPointF pos;
    qreal scale = 1;
  };
  // Where each member goes, by its rank in list order; x is the lord's column.
  // A member of no known rank is not drawn.
  static std::vector<std::optional<Placement>> treeLayout(const std::vector<int>& ranks, qreal x);

  // What the invite button does for the player's rank in the guild shown.
  enum class Invite { Ask, ApprenticeCannot, MasterFull, LordFull, NoGuild };
  static Invite inviteCheck(int guildlvl, int myApprentices, int masters);

  explicit Guilds(Social& social);
  ~Guilds();

  void goGuilds();
  void exitGuild();
  void getGuilds();
  void onGetGuilds(const QByteArray& body);
  void dispGuilds();
  void dispArtefact(qreal x);
  void guildsClick(platform::PointerEvent& e);
  // Member portraits of rank lvl; with a master, only those under it.
  int countGuildMember(int lvl, const Json& master = Json()) const;
  void createGuild();
  void doAddGuilds();
  void onAddGuilds(const QByteArray& body);
  void leaveGuild(bool create = false);
  void doLeaveGuilds();
  void onLeaveGuilds(const QByteArray& body);
  void addToGuild();
  void doAddToGuild();
  void onAddToGuild(const QByteArray& body);
  void getGuildReq();
  void joinGuild();
  void refuseGlRequest();
  // After a change: the screen closes, shows again at once and opens after 1000 ms.
  void reload();
  void cleanGuilds();

  // The guild values, from the character summary when the screen opens.
  long long guildid = 0;  // the guild shown; another one while opened from the ranking
  long long guildartefactid = 0;
  Json guildreq = 0;  // who invites the player, or 0
  Json guildreqid = 0;
  // The screen's own state.
  int guildlvl = 0;  // 1 lord, 2 master, 3 apprentice, 0 none
  QList<QPointer<ui::Perso>> plf;
  QString glname;
  QPointer<cards::Item> titArtefact;

 private:
  void readSummary();
  bool invited() const;
  void removeArtefact();

  Social& s;
  ClickWiring clicks_;
  int reloadTimer_ = 0;
  // The invitation answered here: a summary older than the answer still names it.
  Json answeredInvitation_;
  // The message of a guild creation, shown once the screen has opened again.
  QString createdMessage_;
};

}  // namespace social
