#pragma once
// The social subsystem as the rest of the client sees it: friends, the versus
// queue and fight requests, guilds and rankings. It owns their state and their
// polls; its parts reach each other through it.
#include "SocialView.h"
#include "net/WebAddress.h"
#include "platform/DisplayObject.h"
#include "platform/Json.h"
#include "ui/Dialogs.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Trad;
namespace net {
class ApiClient;
}
namespace cache {
class NetClassFactory;
}
namespace state {
struct Session;
struct DeviceFacts;
struct PlayerSummary;
}  // namespace state
namespace cards {
class Cards;
}
namespace ui {
class Perso;
class DialogueBox;
}  // namespace ui

namespace social {

// Takes a display object off its parent and deletes it once the current handler is done
// (it may be the object whose press is running).
void takeAway(platform::DisplayObject* object);

class Friends;
class Guilds;
class Rankings;
class WaitingScreen;
class VersusQueue;
class FightProposal;
class ProposalsToMe;
class FightRequestPoll;

class Social {
 public:
  struct Context {
    net::ApiClient& api;
    ui::Dialogs& dialogs;
    const Trad& trad;
    const cache::NetClassFactory& loaders;
    net::WebHost web;
    const state::Session& session;        // the player's user id
    const state::DeviceFacts& device;     // the stage's size, where the option box goes
    const state::PlayerSummary& summary;  // the guild values of the character summary
    cards::Cards& cards;                  // the guild's artefact card and its details
    SocialView view;
    std::function<void()> checkExistGame;
    // The pending-game check's reply handler, for the versus queue's own checks.
    std::function<void(const QByteArray& body)> checkExistGameComplete;
    std::function<void()> getMyPerso;
    // Opens the player details popup for a user id.
    std::function<void(const Json& userid)> dispGMem;
    // The player the details popup shows now: its add-friend button asks for that one.
    std::function<Json()> popupPlayer;
    // Take the friend-request and guild-invitation badges off the menu.
    std::function<void()> dropMenuFriendBadge, dropMenuGuildBadge;
    // Moves the pulsing glow; nullptr gives it back to the menu's guild button.
    std::function<void(platform::DisplayObject*)> setGlowTarget;
  };

  explicit Social(Context context);
  ~Social();
  Social(const Social&) = delete;
  Social& operator=(const Social&) = delete;

  // A constructor step of the main object: the ranking page buttons and the
  // player details popup's add-friend button are wired once.
  void wire();

  // The menu's buttons.
  void goFriends();
  void goGuilds();
  void goVersus();
  // The pending-game check found a game: the versus wait ends.
  void doExitVersus();
  // The poll for proposals to the player: each showing of the menu starts it
  // afresh, the foreground starts it when the menu is shown, the background stops it.
  void startAskFightToMe();
  void onActiv();
  void onDeActiv();

  // A portrait shown in a friend grid, the request list or the guild tree.
  ui::Perso* portrait(const Json& userid) const;

  Context& context() { return c; }
  const Trad& trad() const { return c.trad; }
  Friends& friends() const { return *friends_; }
  Guilds& guilds() const { return *guilds_; }
  Rankings& rankings() const { return *rankings_; }
  WaitingScreen& waiting() const { return *waiting_; }
  VersusQueue& versus() const { return *versus_; }
  FightProposal& proposal() const { return *proposal_; }
  ProposalsToMe& proposalsToMe() const { return *proposalsToMe_; }
  FightRequestPoll& fightRequests() const;

  // A message box on a screen, centred on the stage; a new box of a slot closes the one before.
  ui::DialogueBox* box(platform::DisplayObject* screen, const QString& text, std::vector<ui::Dialogs::Button> buttons,
                       ui::Dialogs::Slot slot = ui::Dialogs::Slot::First, bool input = false);
  // OK runs ok, Cancel closes the box; with input, a one-line field under the text.
  ui::DialogueBox* question(platform::DisplayObject* screen, const QString& text, std::function<void()> ok,
                            bool input = false);
  // A box with one "OK" that closes it.
  ui::DialogueBox* tell(platform::DisplayObject* screen, const QString& text,
                        ui::Dialogs::Slot slot = ui::Dialogs::Slot::First);
  // The text the topmost box of a slot holds in its input field.
  QString typed(ui::Dialogs::Slot slot = ui::Dialogs::Slot::First) const;
  void closeBoxes();

  // The user id of the player last picked in a list (a friend, a requester, a member, a ranking row).
  Json currpersoid;

 private:
  Context c;
  std::unique_ptr<Friends> friends_;
  std::unique_ptr<Guilds> guilds_;
  std::unique_ptr<Rankings> rankings_;
  std::unique_ptr<WaitingScreen> waiting_;
  std::unique_ptr<VersusQueue> versus_;
  std::unique_ptr<FightProposal> proposal_;
  std::unique_ptr<ProposalsToMe> proposalsToMe_;
};

}  // namespace social
