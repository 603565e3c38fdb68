#pragma once
// The local stand-in for the game's three remote endpoints: the game API under
// "/V1", the plain web host, and the fight server. One process, one event loop,
// state in one SQLite file.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QList>
#include <QPair>
#include <functional>
#include <memory>

namespace sandbox {

class FightRules;

struct Options {
  quint16 apiPort = 8081;  // 0: pick a free port (tests)
  quint16 webPort = 8080;
  quint16 fightPort = 8082;
  QString databaseFile;  // empty: an in-memory database
  quint32 seed = 1;
  QString listenAddress = "127.0.0.1";
  bool socialSeed = true;          // computer-played players, their friendships and guilds
  bool welcomeNewPlayers = false;  // each new character gets a friend, a friend request and a guild invitation

  // The HTTP ports: a connection with no request under way is closed after the
  // idle time; a request must be whole within the request time of its first byte.
  int httpIdleTimeoutMs = 30000;
  int httpRequestTimeoutMs = 10000;
  int maxConnectionsPerSource = 512;
  // Test mode, a slow network: each HTTP reply waits replyDelayMs, give or take
  // replyJitterMs, and never overtakes an earlier reply on its connection.
  int replyDelayMs = 0;
  int replyJitterMs = 0;

  // The fight port's sign-in line is judged once whole; one that stops short is
  // judged after this quiet time, and any line at the deadline.
  int fightSignInQuietMs = 300;
  int fightSignInDeadlineMs = 5000;
  // Milliseconds, never going back: the clock of the limit on failed fight
  // sign-ins (5 a minute per source and per game). Empty: a steady clock.
  std::function<qint64()> clock;
};

// One request as the sandbox received it.
struct RecordedRequest {
  QString endpoint;                              // "api", "web"
  QString method;                                // GET, POST, PUT, DELETE
  QString path;                                  // path and query as sent, e.g. "/V1/users/?id=me"
  QList<QPair<QByteArray, QByteArray>> headers;  // in the order received
  QByteArray body;
};

class Sandbox : public QObject {
  Q_OBJECT
 public:
  explicit Sandbox(const Options& options, QObject* parent = nullptr);
  ~Sandbox() override;

  bool start();  // listens on all three ports; false with errorText() when it cannot
  void stop();   // closes the three listeners (connections drop)
  QString errorText() const;
  quint16 apiPort() const;
  quint16 webPort() const;
  quint16 fightPort() const;

  // Creates an account with a character for a device identity (as character
  // creation would); returns its user id. Existing identity: returns its id.
  qint64 createAccount(const QString& identity, const QString& pseudo);
  // Starts a game against the computer for a user; returns the game id.
  qint64 startComputerGame(qint64 userId);
  // Starts a game between two players (user1 in seat 1); returns the game id, 0 when either is unknown.
  qint64 startPlayerGame(qint64 user1, qint64 user2);

  // The most recent requests received since start or the last clear, oldest first;
  // bodies are kept up to kMaxRecordedBody bytes.
  static constexpr qsizetype kMaxRecords = 10000, kMaxRecordedBody = 64 * 1024;
  QList<RecordedRequest> recordedRequests() const;
  // The most recent fight commands received ("players", "useitem/I12/I40", ...), oldest first.
  QStringList recordedCommands() const;
  void clearRecords();

  // Test knobs.
  void setCatalogueRelease(const QString& releasedb);  // the welcome reply's releasedb
  void setServerRelease(const QString& release);       // the welcome reply's release
  void setVersusComputerDelay(int seconds);            // alone in the versus queue this long: a computer; <0: never
  void setComputerAnswerDelay(int seconds);            // a computer-played account answers a fight proposal then
  // Moves the game API's clock on: versus registrations, who is online, the age of proposals.
  void advanceClock(int seconds);
  void giveExperience(qint64 userId, int xp);  // the level follows
  // A computer-played account (awake: online, answers friends, fights and guild invitations); its user id.
  qint64 createComputerPlayer(const QString& pseudo, int xp = 0, bool awake = true);
  // Changes a running game by hand, or moves for a seat nobody plays; false when idg is not running.
  bool arrangeFight(qint64 idg, const std::function<void(FightRules&)>& change);
  // The next win pays exactly these cards, gold and experience.
  void setNextWinReward(const QList<int>& itemIds, int gold, int xp);
  void setTutorialDone(qint64 userId);
  // Marks the first count points of the world map's road won, as if their fights had been.
  void setWorldMapWon(qint64 userId, int count);
  // Hangs up every fight connection, as a network drop would; the games go on.
  void dropFightConnections();
  // A card copy for a player, into the library or straight into the deck, past the deck rules;
  // the new dbid, 0 when the player or the item is unknown.
  qint64 giveCard(qint64 userId, int itemId, bool inDeck = false);
  bool setGold(qint64 userId, int gold);
  void setLanguage(qint64 userId, const QString& lang);  // "en" or "fr": the language of refusals
  // Decides who leads a guild, for the guild equipment slot (nobody by default).
  void setGuildLordCheck(std::function<bool(qint64 userId)> isLord);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace sandbox
