#pragma once
// A signed-in client whose API and web host never answer, and a fight
// connection over a fake channel: a test plays the fight server line by line
// and reads exactly what the client wrote.
#include "FakeByteChannel.h"
#include "OfflineClient.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "net/FightConnection.h"
#include "platform/Stage.h"
#include "platform/Timers.h"

#include <QTemporaryDir>
#include <memory>

class FightClientFixture {
 public:
  // delayMs: the fake server is that far away, each way; `stage`: the screen as the device reports it.
  explicit FightClientFixture(int delayMs = 0, const QSize& stage = QSize(1334, 750), const QString& lang = "en");
  explicit FightClientFixture(const QSize& stage, const QString& lang = "en") : FightClientFixture(0, stage, lang) {}
  ~FightClientFixture();

  fight::Fight& fight() const { return main->fight(); }

  // Connection open and the password accepted: the presentation screen is up.
  void present(const QString& pp = "P1");
  // Past the presentation screen: the full refresh was asked and the timers run.
  void enterFight(const QString& pp = "P1");
  // One line from the server.
  void line(const QByteArray& pieces) { channel->feed(pieces + "|\n"); }
  QString written() const { return QString::fromUtf8(channel->written()); }

  QTemporaryDir dir;
  std::unique_ptr<Gogogo> main;
  FakeByteChannel* channel = new FakeByteChannel;
  std::unique_ptr<net::FightConnection> connection;
};
