/*
 * Runs the fights by keeping live games in a map and their lasting records in the store, both
 * keyed by idg. createGame ends a user's older games, inserts the record and then builds the game;
 * the game's finished signal leads to finish(), which writes the result and tells of a winning
 * player. Connections reach a game through the seatOf hook, which needs both a running record and
 * a game in the map. Results are paid from the store alone, so that still works after the game has
 * left memory.
 */
#include "FightService.h"

#include "ComputerOpponent.h"
#include "FightConnection.h"
#include "FightGame.h"
#include "GameStore.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <map>

namespace sandbox {

struct FightService::Impl {
  GameStore store;
  ProfileSource profiles;
  quint32 seed = 1;
  QTcpServer server;
  QStringList commands;
  FightConnection::SignInTiming signInTiming;
  SignInLimiter limiter;
  int finishedGameKeptMs = kFinishedGameKeptMs;
  std::map<qint64, std::unique_ptr<FightGame>> games;

  Impl(const QString& conn, ProfileSource p, quint32 s) : store(conn), profiles(std::move(p)), seed(s) {}

  // A user the source does not know still gets a playable seat with a made-up name. User 0 is
  // never looked up here; createGame asks the source for the computer's profile itself.
  PlayerProfile profileOf(qint64 userId) {
    std::optional<PlayerProfile> p;
    if (profiles && userId != 0) p = profiles(userId);
    if (!p) {
      p = PlayerProfile{};
      p->userId = userId;
      p->name = QString("Player %1").arg(userId);
      p->pimg = "/image/portrait/1.jpg";
    }
    // Set again even for a found profile, so the id always matches the one asked for.
    p->userId = userId;
    return *p;
  }

  // Two 64-bit values as hex give 32 characters. The padding keeps that width when a value has
  // leading zeros, which matters because readSignInLine recognises a full password by its length.
  static QString freshPassword() {
    QString pwd;
    for (int i = 0; i < 2; ++i)
      pwd += QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
    return pwd;
  }
};

FightService::FightService(const QString& connectionName, ProfileSource profiles, quint32 seed, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>(connectionName, std::move(profiles), seed)) {
  // The table must exist before orphans can be ended. No game is in memory yet, so a record still
  // marked running has nothing behind it.
  d->store.createTables();
  d->store.finishOrphans();
  connect(&d->server, &QTcpServer::newConnection, this, [this] {
    // One signal can stand for several waiting sockets, so the queue is drained.
    while (QTcpSocket* socket = d->server.nextPendingConnection()) {
      FightConnection::Hooks hooks;
      // Looks the game up afresh on each call, so it sees the latest password from pendingFor.
      // Without a running game in memory the default Seat is returned.
      hooks.seatOf = [this](qint64 userId) {
        FightConnection::Seat seat;
        auto game = d->store.runningGameOf(userId);
        if (!game) return seat;
        auto it = d->games.find(game->idg);
        if (it == d->games.end()) return seat;
        seat.game = it->second.get();
        seat.seat = game->user1 == userId ? 1 : 2;
        seat.password = seat.seat == 1 ? game->pwd1 : game->pwd2;
        return seat;
      };
      hooks.record = [this](const QString& command) {
        // Bounded: a peer may send commands without end.
        if (d->commands.size() >= kMaxRecordedCommands) d->commands.removeFirst();
        d->commands << command;
      };
      hooks.limiter = &d->limiter;
      // Being a direct child of the service is what lets dropConnections find it.
      new FightConnection(socket, std::move(hooks), d->signInTiming, this);
    }
  });
}

FightService::~FightService() = default;

void FightService::setSignIn(FightConnection::SignInTiming timing, SignInLimiter::Clock clock) {
  d->signInTiming = timing;
  d->limiter.setClock(std::move(clock));
}

void FightService::setFinishedGameKept(int ms) { d->finishedGameKeptMs = ms; }
qsizetype FightService::gamesHeld() const { return qsizetype(d->games.size()); }

bool FightService::listen(const QHostAddress& address, quint16 port) { return d->server.listen(address, port); }
quint16 FightService::port() const { return d->server.serverPort(); }
void FightService::close() { d->server.close(); }

qint64 FightService::createGame(qint64 user1, qint64 user2, const ComputerSide& computer, Seat2 seat2) {
  // A player sits in one running game at a time: a new game ends the older ones. Against
  // another player the leaver gives up, so that player's next refresh ends the fight with a
  // result; a game against the computer is just dropped.
  for (qint64 user : {user1, user2})
    while (auto old = d->store.runningGameOf(user)) {
      // The loop ends because each pass turns one running record into a finished one, whether or
      // not a game for it is in memory.
      auto it = d->games.find(old->idg);
      const int leaver = old->user1 == user ? 1 : 2;
      const bool againstPlayer = old->user1 != 0 && old->user2 != 0;
      if (againstPlayer && it != d->games.end() && !it->second->rules().isOver()) {
        // Its finished signal records the winner; the store is told directly only if it did not end.
        it->second->arrange([leaver](FightRules& rules) { rules.giveUp(leaver); });
        // 3 - leaver is the other seat: 1 gives 2 and 2 gives 1.
        if (!it->second->rules().isOver()) finish(old->idg, 3 - leaver);
        // The game stays in the map here, so that the opponent's connection can still read the
        // end.
        continue;
      }
      finish(old->idg, 0);
      if (it != d->games.end()) d->games.erase(it);
    }
  // Must be worked out before insertGame, which would raise the count of a first game from 0 to 1.
  // A lesson value given by the caller wins over the count.
  const bool tutorial = user2 == 0 && user1 != 0 && computer.lesson.value_or(d->store.gamesOf(user1) == 0);
  // Wraps in 32 bits. The same service seed, user and number of earlier games give the same seed:
  // with service seed 1, user 7 gets 2654435768 for the first game and 40503 more for the second.
  const quint32 gameSeed = d->seed * 2654435761u + quint32(d->store.gamesOf(user1)) * 40503u + quint32(user1);
  const qint64 idg = d->store.insertGame(user1, user2, gameSeed);
  if (idg == 0) return 0;
  PlayerProfile p1 = d->profileOf(user1);
  PlayerProfile p2;
  if (user2 == 0) {
    // A profile from the source is used for the computer only if it has a deck; otherwise one is
    // made for the chosen level, or for the level of user1 when that is 0.
    std::optional<PlayerProfile> own = d->profiles ? d->profiles(0) : std::nullopt;
    p2 = own && !own->deck.empty()
             ? *own
             : computerProfile(computer.level > 0 ? computer.level : p1.level, gameSeed, computer.name);
    p2.userId = 0;
  } else {
    p2 = d->profileOf(user2);
  }
  FightRules::Setup setup;
  setup.tutorial = tutorial;
  // With Seat2::Computer a real user2 keeps their own profile and record, and only the moves are
  // made by the computer.
  setup.computer2 = user2 == 0 || seat2 == Seat2::Computer;
  auto game = std::make_unique<FightGame>(idg, std::make_unique<FightRules>(p1, p2, gameSeed, setup));
  // The slot runs inside the game's own signal, so the game is not erased here but later from a
  // timer. The timer holds the idg and not a pointer, since the game may be gone by then.
  connect(game.get(), &FightGame::finished, this, [this, idg](int winner) {
    finish(idg, winner);
    QTimer::singleShot(d->finishedGameKeptMs, this, [this, idg] {
      const auto it = d->games.find(idg);
      if (it != d->games.end() && it->second->rules().isOver()) d->games.erase(it);
    });
  });
  d->games[idg] = std::move(game);
  return idg;
}

void FightService::finish(qint64 idg, int winnerSeat) {
  // The store accepts only the first end of a game, so gameWon is sent at most once for it. A game
  // without a winner ends silently.
  if (!d->store.finish(idg, winnerSeat) || winnerSeat == 0) return;
  const auto game = d->store.game(idg);
  const qint64 winner = !game ? 0 : winnerSeat == 1 ? game->user1 : game->user2;
  if (winner != 0) emit gameWon(idg, winner);
}

std::optional<FightService::Running> FightService::runningFor(qint64 userId) const {
  const auto game = d->store.runningGameOf(userId);
  if (!game) return std::nullopt;
  return Running{game->idg, game->user1 == userId ? game->user2 : game->user1};
}

bool FightService::isPlaying(qint64 userId) const { return d->store.runningGameOf(userId).has_value(); }

std::optional<FightService::Pending> FightService::pendingFor(qint64 userId) {
  auto game = d->store.runningGameOf(userId);
  if (!game) return std::nullopt;
  Pending p;
  p.idg = game->idg;
  p.seat = game->user1 == userId ? 1 : 2;
  p.pwd = Impl::freshPassword();
  // If the store did not take the password, none is handed out, as it could not be used to sign
  // in.
  if (!d->store.setPassword(p.idg, p.seat, p.pwd)) return std::nullopt;
  return p;
}

std::optional<FightService::Result> FightService::unpaidResultFor(qint64 userId) {
  auto game = d->store.oldestUnpaid(userId);
  if (!game) return std::nullopt;
  const int seat = game->user1 == userId ? 1 : 2;
  // oldestUnpaid returns only games with a winner, so a seat that did not win has lost.
  return Result{game->idg, game->winnerSeat == seat ? "win" : "loose"};
}

bool FightService::markPaid(qint64 idg, qint64 userId, QString* outcome) {
  auto game = d->store.game(idg);
  // User 0 is refused because it would match the computer's seat.
  if (!game || !game->finished || game->winnerSeat == 0 || userId == 0) return false;
  const int seat = game->user1 == userId ? 1 : (game->user2 == userId ? 2 : 0);
  // The store decides whether this is the first payment; outcome is left untouched on every false
  // return.
  if (seat == 0 || !d->store.markPaid(idg, seat)) return false;
  if (outcome) *outcome = game->winnerSeat == seat ? "win" : "loose";
  return true;
}

bool FightService::arrange(qint64 idg, const std::function<void(FightRules&)>& change) {
  auto it = d->games.find(idg);
  // A finished game can still be in the map while it is kept for its seats, but it may no longer
  // be changed.
  if (it == d->games.end() || it->second->rules().isOver()) return false;
  it->second->arrange(change);
  return true;
}

void FightService::dropConnections() {
  for (FightConnection* c : findChildren<FightConnection*>(Qt::FindDirectChildrenOnly)) c->drop();
}

QStringList FightService::recordedCommands() const { return d->commands; }
void FightService::clearRecords() { d->commands.clear(); }

}  // namespace sandbox
