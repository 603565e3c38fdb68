/*
 * Builds a headless offline client that counts as signed in and connects its fight screen to a
 * fake channel. present plays the connection and password exchange, and enterFight builds on it to
 * reach the running fight.
 */
#include "FightClientFixture.h"

#include "DelayingByteChannel.h"
#include "fight/FightSession.h"
#include "platform/Stage.h"

FightClientFixture::FightClientFixture(int delayMs, const QSize& stage, const QString& lang) {
  OfflineOptions options;
  options.stage = stage;
  options.lang = lang;
  options.servers = OfflineOptions::Servers::Silent;
  options.timeScale = 0.05;
  options.headless = true;
  main = offlineClient(dir.path(), std::move(options));
  main->stage().show();
  // Signed in: the splash is gone for good.
  main->show("splash", false);
  main->session().tutodone = 1;
  main->session().userid = 7;
  // Ownership passes through here to the connection, while `channel` stays as a plain pointer for
  // the test. It is valid only as long as the connection lives.
  std::unique_ptr<platform::ByteChannel> bytes(channel);
  if (delayMs > 0) bytes = std::make_unique<DelayingByteChannel>(std::move(bytes), delayMs);
  connection = std::make_unique<net::FightConnection>(std::move(bytes));
  main->fight().setConnection(connection.get());
}

FightClientFixture::~FightClientFixture() {
  // Detached first, so the client never holds a pointer to a destroyed connection.
  main->fight().setConnection(nullptr);
  main.reset();
}

void FightClientFixture::present(const QString& pp) {
  fight::Game& game = main->fight().game();
  game.pp = pp;
  game.p = pp == "P2" ? 2 : 1;
  game.socketpwd = "secret";
  game.sockethost = "127.0.0.1";
  game.socketport = 4000;
  fight().session().DoEnterGame();
  channel->accept();
  line(R"({"rettype":"password","password":"ok"})");
}

void FightClientFixture::enterFight(const QString& pp) {
  present(pp);
  fight().session().exitVS();
  // Drops the opening traffic, so written() starts with what the test itself causes.
  channel->clearWrites();
}
