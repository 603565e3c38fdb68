#pragma once
// The fight subsystem as the rest of the client sees it, and the sink of the
// fight connection's dispatcher: every received message comes through here and
// goes to the part of the fight that handles it.
#include "FightView.h"
#include "Game.h"
#include "net/FightMessageSink.h"
#include "net/WebAddress.h"
#include "platform/Json.h"

#include <QString>
#include <functional>
#include <memory>

class Trad;
namespace platform {
class Stage;
struct PointerEvent;
}  // namespace platform
namespace net {
class ApiClient;
class FightConnection;
}  // namespace net
namespace cache {
class NetClassFactory;
}
namespace state {
struct Session;
struct DeviceFacts;
}  // namespace state
namespace ui {
class Dialogs;
struct BusyIndicators;
class Perso;
}  // namespace ui
namespace cards {
class Cards;
}

namespace fight {

class FightSession;
class FightClocks;
class Board;
class CardPlay;
class Transactions;
class Animations;
class Results;
class PlayerPopup;

class Fight : public net::FightMessageSink {
 public:
  // What the fight uses: services, the shared state it reads, its controls and
  // the operations of the rest of the client that it calls.
  struct Context {
    net::ApiClient& api;
    net::FightConnection& socket;
    platform::Stage& stage;
    ui::Dialogs& dialogs;
    ui::BusyIndicators& gears;
    const cache::NetClassFactory& loaders;
    net::WebHost web;
    const Trad& trad;
    const state::Session& session;
    const state::DeviceFacts& device;
    cards::Cards& cards;
    QString defaultFightHost;
    FightView view;
    std::function<void()> showmenu;
    std::function<void()> Login;
    std::function<void()> resetmeall;
    std::function<void()> dispReconnect;
    std::function<void(const QString& what)> onError;
    // A pending game was found: the versus wait ends (its poll stops, the menu shows, the waiting screen goes).
    std::function<void()> doExitVersus;
    // Marks the tutorial done, on the device and on the server.
    std::function<void()> doTutoDone;
    // The tutorial's lesson over the board.
    std::function<void()> startTutorial;
    // The player's own portrait of the menu header, and putting it back where it belongs.
    std::function<ui::Perso*()> myImage;
    std::function<void()> setPersoImg;
  };

  explicit Fight(Context context);
  ~Fight() override;

  // Constructor steps of the main object: player popup buttons, board buttons,
  // connection handlers, the fight lists' press action.
  void wireBoard();

  // Entry points used by the rest of the client.
  void checkExistGame();
  void enterGame();
  void cleanOnfight();
  void checkVL();
  void rewClean();
  void getItemSock(const QString& dbid);
  void pdispdo(const QString& side);
  void pdispoff(platform::PointerEvent& e);
  void pdispoff2(const QString& id = QStringLiteral("me"));
  void dispGMem();
  // Greys the lists "c1", "c2" and "c3".
  void greyAll();

  // True when the connection is open; otherwise opens the reconnect screen.
  bool testSocketConnected(const QString& where);
  // A guarded command: nothing is written when the connection is closed.
  bool send(const QString& command, const QString& where);

  // The connection the fight talks over: the client's, unless a test gave another.
  net::FightConnection& connection() const { return *connection_; }
  void setConnection(net::FightConnection* connection);

  Context& context() { return c; }
  Game& game() { return game_; }
  const Game& game() const { return game_; }
  FightSession& session() const { return *session_; }
  FightClocks& clocks() const { return *clocks_; }
  Board& board() const { return *board_; }
  CardPlay& play() const { return *play_; }
  Transactions& transactions() const { return *transactions_; }
  Animations& animations() const { return *animations_; }
  Results& results() const { return *results_; }
  PlayerPopup& popup() const { return *popup_; }

  // net::FightMessageSink
  void onAnimList(const Json& animlist) override;
  void onPassword(bool ok) override;
  void doVSComplete(const Json& message) override;
  void doRefreshMeComplete(const Json& message) override;
  void doRefreshStatusComplete(const Json& message) override;
  void doOPComplete(const Json& message) override;
  void doMyReadyComplete(const Json& myready) override;
  void doMyInUsedComplete(const Json& myinused) override;
  void doYourInUsedComplete(const Json& yourinused) override;
  void getPlayableSock() override;
  void doGetPlayableComplete(const Json& playable) override;
  void doOnTransComplete(const Json& message) override;
  bool transactionPaneEmpty() const override;
  void pitemdo(const Json& item) override;
  void doPlayAnimComplete(const Json& item, const Json& d1, const Json& d2) override;
  void doItemUseAnimComplete(const Json& item, const Json& d1, const Json& d2) override;
  void refreshTest(const Json& message) override;

 private:
  void wireConnection(net::FightConnection& connection);
  // The message being handled was asked for before the player's last move,
  // which still waits for its answer: it must not redraw what the press changed
  // (the hand, the playable marks, the pending pane, the gear). True when it is
  // so; the request of that kind is then written again unless it already was.
  bool heldForMove(const char* kind, const QString& command);

  Context c;
  Game game_;
  net::FightConnection* connection_;
  std::unique_ptr<FightSession> session_;
  std::unique_ptr<FightClocks> clocks_;
  std::unique_ptr<Board> board_;
  std::unique_ptr<CardPlay> play_;
  std::unique_ptr<Transactions> transactions_;
  std::unique_ptr<Animations> animations_;
  std::unique_ptr<Results> results_;
  std::unique_ptr<PlayerPopup> popup_;
};

}  // namespace fight
