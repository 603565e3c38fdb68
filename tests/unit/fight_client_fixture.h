#pragma once
// A main object whose API and web host never answer, and a fight connection
// over a fake channel: a test plays the fight server line by line and reads
// exactly what the client wrote.
#include "DelayingByteChannel.h"
#include "FakeByteChannel.h"
#include "app/Gogogo.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "net/FightConnection.h"
#include "platform/Device.h"
#include "platform/PushService.h"
#include "platform/Stage.h"
#include "platform/Timers.h"

#include <QGraphicsView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>

class FightClientFixture {
 public:
  // delayMs: the fake server is that far away, each way.
  explicit FightClientFixture(int delayMs = 0) {
    platform::Timers::setTimeScale(0.05);
    platform::Device::overrideResolution(QSize(1334, 750));
    platform::Device::overrideLanguage("en");
    const quint16 port = silentPort();
    Settings s;
    s.setApi(QString("http://127.0.0.1:%1/V1").arg(port));
    s.myhost = QString("127.0.0.1:%1").arg(port);
    s.dataDirectory = dir.path();
    s.headless = true;
    main = std::make_unique<Gogogo>(s, std::make_unique<platform::DesktopPushService>());
    main->stage().show();
    // Signed in: the splash is gone for good.
    main->show("splash", false);
    main->session().tutodone = 1;
    main->session().userid = 7;
    std::unique_ptr<platform::ByteChannel> bytes(channel);
    if (delayMs > 0) bytes = std::make_unique<DelayingByteChannel>(std::move(bytes), delayMs);
    connection = std::make_unique<net::FightConnection>(std::move(bytes));
    main->fight().setConnection(connection.get());
  }
  ~FightClientFixture() {
    main->fight().setConnection(nullptr);
    // The stage filters its viewport's events and is called while the view dies.
    main->stage().view()->viewport()->removeEventFilter(&main->stage());
    main.reset();
    platform::Device::reset();
  }

  fight::Fight& fight() const { return main->fight(); }

  // Connection open and the password accepted: the presentation screen is up.
  void present(const QString& pp = "P1") {
    main->fight().game().pp = pp;
    main->fight().game().p = pp == "P2" ? 2 : 1;
    main->fight().game().socketpwd = "secret";
    main->fight().game().sockethost = "127.0.0.1";
    main->fight().game().socketport = 4000;
    fight().session().DoEnterGame();
    channel->accept();
    line(R"({"rettype":"password","password":"ok"})");
  }
  // Past the presentation screen: the full refresh was asked and the timers run.
  void enterFight(const QString& pp = "P1") {
    present(pp);
    fight().session().exitVS();
    channel->clearWrites();
  }
  // One line from the server.
  void line(const QByteArray& pieces) { channel->feed(pieces + "|\n"); }
  QString written() const { return QString::fromUtf8(channel->written()); }

  // Accepts connections and never answers, for the whole run: a request of an
  // earlier test's main object must not fail into that object after it is gone.
  static quint16 silentPort() {
    static QTcpServer* silent = [] {
      auto* server = new QTcpServer;
      server->listen(QHostAddress::LocalHost, 0);
      return server;
    }();
    return silent->serverPort();
  }

  QTemporaryDir dir;
  std::unique_ptr<Gogogo> main;
  FakeByteChannel* channel = new FakeByteChannel;
  std::unique_ptr<net::FightConnection> connection;
};
