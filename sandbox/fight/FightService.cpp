#include "FightService.h"

#include "GameStore.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace sandbox {

struct FightService::Impl {
  GameStore store;
  ProfileSource profiles;
  quint32 seed = 1;
  QTcpServer server;
  QStringList commands;
  Impl(const QString& conn, ProfileSource p, quint32 s) : store(conn), profiles(std::move(p)), seed(s) {}
};

FightService::FightService(const QString& connectionName, ProfileSource profiles, quint32 seed,
                           QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>(connectionName, std::move(profiles), seed)) {
  d->store.createTables();
  d->store.finishOrphans();
  connect(&d->server, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = d->server.nextPendingConnection()) socket->close();
  });
}

FightService::~FightService() = default;

bool FightService::listen(const QHostAddress& address, quint16 port) { return d->server.listen(address, port); }
quint16 FightService::port() const { return d->server.serverPort(); }
void FightService::close() { d->server.close(); }

qint64 FightService::createGame(qint64 user1, qint64 user2) {
  return d->store.insertGame(user1, user2, d->seed);
}

std::optional<FightService::Pending> FightService::pendingFor(qint64 userId) {
  auto game = d->store.runningGameOf(userId);
  if (!game) return std::nullopt;
  Pending p;
  p.idg = game->idg;
  p.seat = game->user1 == userId ? 1 : 2;
  p.pwd = QString::number(QRandomGenerator::system()->generate64(), 16);
  d->store.setPassword(p.idg, p.seat, p.pwd);
  return p;
}

std::optional<FightService::Result> FightService::unpaidResultFor(qint64 userId) {
  auto game = d->store.oldestUnpaid(userId);
  if (!game) return std::nullopt;
  const int seat = game->user1 == userId ? 1 : 2;
  return Result{game->idg, game->winnerSeat == seat ? "win" : "loose"};
}

bool FightService::markPaid(qint64 idg, qint64 userId, QString* outcome) {
  auto game = d->store.game(idg);
  if (!game || !game->finished || game->winnerSeat == 0 || userId == 0) return false;
  int seat = game->user1 == userId ? 1 : (game->user2 == userId ? 2 : 0);
  if (seat == 0 || !d->store.markPaid(idg, seat)) return false;
  if (outcome) *outcome = game->winnerSeat == seat ? "win" : "loose";
  return true;
}

QStringList FightService::recordedCommands() const { return d->commands; }
void FightService::clearRecords() { d->commands.clear(); }

}  // namespace sandbox
