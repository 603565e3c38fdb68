// The fight connection over a fake channel: what the client writes, what it
// hands on, how it reacts to the channel's events.
#include "FakeByteChannel.h"
#include "NullFightSink.h"
#include "net/FightCommands.h"
#include "net/FightConnection.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using net::FightCommands;
using net::FightConnection;

namespace {

// Answers like the fight code would: the presentation after the password,
// the requests of the change flags, the playable set after the opponent's list.
class ReplyingSink : public NullFightSink {
 public:
  // Keeps a reference, so the connection must outlive the sink's use of it. The replies are
  // written from inside the handlers, while the connection is still working through the received
  // data.
  explicit ReplyingSink(FightConnection& c) : c_(c) {}
  QStringList rettypes;
  bool closeOnVictory = false;

  // A refused password gets no reply at all.
  void onPassword(bool ok) override {
    if (ok) c_.write(FightCommands::players());
  }
  // Closes the connection in the middle of handling a message, which is the situation
  // closingMidLineDropsTheRest needs.
  void doRefreshMeComplete(const Json& m) override {
    if (closeOnVictory && json::has(m, "victory")) c_.close();
  }
  void getPlayableSock() override { c_.write(FightCommands::getplayable()); }
  // Records each message that gets this far, then sends one request per raised flag, in the order
  // flagsToRequest returns them.
  void refreshTest(const Json& m) override {
    rettypes << json::text(json::at(m, "rettype"));
    for (const QString& flag : net::FightDispatcher::flagsToRequest(m)) c_.write(FightCommands::command(flag));
  }

 private:
  FightConnection& c_;
};

// The connection owns the channel through the unique_ptr; the raw pointer is kept only to play the
// server's side and must not be deleted. Channel, connection and sink are declared in the order in
// which each needs the one before.
struct Fixture {
  FakeByteChannel* channel = new FakeByteChannel;
  FightConnection connection{std::unique_ptr<platform::ByteChannel>(channel)};
  ReplyingSink sink{connection};
  int closes = 0;
  QStringList errors;

  Fixture() {
    connection.setSink(&sink);
    // The slash and the space in the password show that it is sent without any escaping.
    connection.setCredentials("42", "p/w d");
    connection.onClose = [this] { ++closes; };
    connection.onError = [this](const QString& r) { errors << r; };
  }
  // Can be called again on the same connection to start a new session. Accepting makes the client
  // send its credentials, so tests that count writes clear them afterwards.
  void open() {
    connection.connect("fight.local", 8082);
    channel->accept();
  }
};

}  // namespace

class NetConnection : public QObject {
  Q_OBJECT
 private slots:
  void authLineIsExactlyUseridSlashPassword();
  void conversation();
  void bufferEmptiedOnNewConnection();
  void events();
  void writeNeedsAnOpenConnection();
  void closingMidLineDropsTheRest();
  void invalidPortIsAnError();
  void commands_data();
  void commands();
  void overTcp();
};

void NetConnection::authLineIsExactlyUseridSlashPassword() {
  Fixture f;
  f.connection.connect("fight.local", 8082);
  QCOMPARE(f.channel->host, QString("fight.local"));
  QCOMPARE(f.channel->port, quint16(8082));
  // Asking to connect sends nothing; the credentials wait for the channel to be accepted.
  QVERIFY(f.channel->writes.isEmpty());
  f.channel->accept();
  // One single write, with neither the closing bar of the other commands nor a line end.
  QCOMPARE(f.channel->writes, QList<QByteArray>{"42/p/w d"});
}

void NetConnection::conversation() {
  Fixture f;
  f.open();
  f.channel->clearWrites();
  f.channel->feed("{\"rettype\":\"password\",\"password\":\"ok\"}|\n");
  QCOMPARE(f.channel->written(), QByteArray("players|"));
  // Of these three messages, the first raises OP and yourinused, giving two requests in that
  // order. The second carries a list, which is no flag, but leads to getplayable. The third has a
  // list and OP at 0, so it adds nothing. The lines end once with \r\n and once with \n, and both
  // forms must work.
  f.channel->feed(
      "{\"rettype\":\"refreshme\",\"OP\":1,\"yourinused\":\"1\"}|\r\n"
      "{\"rettype\":\"yourinused\",\"yourinused\":[]}|{\"rettype\":\"myready\",\"myready\":[],\"OP\":0}|\n");
  QCOMPARE(f.channel->written(), QByteArray("players|OP|yourinused|getplayable|"));
  QCOMPARE(f.sink.rettypes, (QStringList{"password", "refreshme", "yourinused", "myready"}));
}

void NetConnection::bufferEmptiedOnNewConnection() {
  Fixture f;
  f.open();
  // Half a message stays in the buffer when the peer closes. If it survived, it would be glued to
  // the front of the next session's first message and spoil it.
  f.channel->feed("{\"rettype\":\"sta");
  f.channel->closeByPeer();
  f.open();
  f.channel->feed("{\"rettype\":\"OP\"}|\n");
  QCOMPARE(f.sink.rettypes, QStringList{"OP"});
}

void NetConnection::events() {
  Fixture f;
  f.open();
  // A security refusal alone is neither a close nor an error for the owner.
  f.channel->refuseSecurity("policy");
  QCOMPARE(f.closes, 0);
  QVERIFY(f.errors.isEmpty());

  f.channel->closeByPeer();
  QCOMPARE(f.closes, 1);
  QVERIFY(!f.connection.isOpen());

  f.open();
  QVERIFY(f.connection.isOpen());
  // A failure reaches onError only: the close count stays at 1, so an owner that must react to
  // both needs both callbacks.
  f.channel->fail("reset by peer");
  QCOMPARE(f.errors, QStringList{"reset by peer"});
  QCOMPARE(f.closes, 1);

  // Closing by the client raises nothing.
  f.open();
  f.connection.close();
  QVERIFY(!f.connection.isOpen());
  // This is the first close the channel sees; neither the peer's close nor the failure made the
  // connection call it.
  QCOMPARE(f.channel->closeCalls, 1);
  QCOMPARE(f.closes, 1);
  QCOMPARE(f.errors.size(), 1);
}

void NetConnection::writeNeedsAnOpenConnection() {
  Fixture f;
  QVERIFY(!f.connection.write("status|"));
  f.open();
  f.channel->clearWrites();
  // Text goes out as UTF-8, so é takes the two bytes C3 A9.
  QVERIFY(f.connection.write(FightCommands::useItem(QString::fromUtf8("I\xc3\xa9"), "I40")));
  QCOMPARE(f.channel->written(), QByteArray("useitem/I\xc3\xa9/I40|"));
  f.connection.close();
  QVERIFY(!f.connection.write("status|"));
  // The refused write is dropped and not queued: the single entry is the useitem command.
  QCOMPARE(f.channel->writes.size(), 1);
}

void NetConnection::closingMidLineDropsTheRest() {
  Fixture f;
  f.sink.closeOnVictory = true;
  f.open();
  f.channel->clearWrites();
  // Two lines arrive in one delivery. The first handler closes the connection, so its own message
  // gets no flag test, and both the status message and the whole second line are discarded.
  f.channel->feed(
      "{\"rettype\":\"refreshme\",\"victory\":1,\"OP\":1}|{\"rettype\":\"status\",\"myready\":1}|\n"
      "{\"rettype\":\"OP\",\"OP\":1}|\n");
  QVERIFY(f.channel->writes.isEmpty());
  QVERIFY(f.sink.rettypes.isEmpty());

  // The next game's connection works as usual.
  f.open();
  f.channel->feed("{\"rettype\":\"status\"}|\n");
  QCOMPARE(f.sink.rettypes, QStringList{"status"});
}

void NetConnection::invalidPortIsAnError() {
  Fixture f;
  f.connection.connect("fight.local", 0);
  // Port 0 is rejected before the channel is asked to connect. The wait below lets the error
  // arrive later, through the event loop.
  QCOMPARE(f.channel->connectCalls, 0);
  QTRY_COMPARE_WITH_TIMEOUT(f.errors.size(), 1, 10000);
}

// Each row pairs a built command with its exact text. Apart from the auth line, each one ends with
// a bar.
void NetConnection::commands_data() {
  QTest::addColumn<QString>("built");
  QTest::addColumn<QString>("expected");
  QTest::newRow("auth") << FightCommands::authLine("7", "abc") << "7/abc";
  QTest::newRow("players") << FightCommands::players() << "players|";
  QTest::newRow("refreshme") << FightCommands::refreshme() << "refreshme|";
  QTest::newRow("status") << FightCommands::status() << "status|";
  QTest::newRow("OP") << FightCommands::op() << "OP|";
  QTest::newRow("myready") << FightCommands::myready() << "myready|";
  QTest::newRow("myinused") << FightCommands::myinused() << "myinused|";
  QTest::newRow("yourinused") << FightCommands::yourinused() << "yourinused|";
  QTest::newRow("ontrans") << FightCommands::ontrans() << "ontrans|";
  QTest::newRow("getplayable") << FightCommands::getplayable() << "getplayable|";
  QTest::newRow("useitem") << FightCommands::useItem("I12", "I40") << "useitem/I12/I40|";
  QTest::newRow("trydblclk") << FightCommands::tryDblClk("I12") << "trydblclk/I12|";
  QTest::newRow("getitem") << FightCommands::getItem("305") << "getitem/305|";
  QTest::newRow("getplayanim") << FightCommands::getPlayAnim("a", "I3", "9") << "getplayanim/a/I3/9|";
  QTest::newRow("killme") << FightCommands::killme() << "killme|";
  QTest::newRow("passer") << FightCommands::passer() << "passer|";
  QTest::newRow("next") << FightCommands::next() << "next|";
  // One call gives two commands in a single string, so they are sent together and in this order.
  QTest::newRow("goskipnext") << FightCommands::goskipnext() << "goskipnext|myinused|";
  QTest::newRow("waitnext") << FightCommands::waitnext() << "waitnext|";
  // Arguments are inserted as they are. A slash or bar inside one looks just like a separator in
  // the result, so callers have to pass plain ids.
  QTest::newRow("arguments unescaped") << FightCommands::useItem("a/b", "c|d") << "useitem/a/b/c|d|";
}

void NetConnection::commands() {
  QFETCH(QString, built);
  QFETCH(QString, expected);
  QCOMPARE(built, expected);
}

// The default channel against a real local socket: the same conversation start.
void NetConnection::overTcp() {
  QTcpServer server;
  // Port 0 lets the system choose a free port, which serverPort() returns below.
  QVERIFY(server.listen(QHostAddress::LocalHost, 0));
  FightConnection connection;
  ReplyingSink sink(connection);
  connection.setSink(&sink);
  connection.setCredentials("42", "pw");
  int closes = 0;
  connection.onClose = [&] { ++closes; };
  connection.connect("127.0.0.1", server.serverPort());
  QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 20000);
  QTcpSocket* peer = server.nextPendingConnection();
  QByteArray received;
  // Adds whatever has arrived to the text so far, because TCP may deliver it in pieces. The
  // comparisons are therefore with everything received since the start, such as "42/pw" followed
  // by "players|".
  auto readAll = [&] { return received += peer->readAll(); };
  QTRY_COMPARE_WITH_TIMEOUT(readAll(), QByteArray("42/pw"), 20000);
  QVERIFY(connection.isOpen());

  // The message is split over two writes, with a flush between them, so that the connection may
  // have to join the halves before it can read them.
  peer->write("{\"rettype\":\"password\",");
  peer->flush();
  peer->write("\"password\":\"ok\"}|\n");
  QTRY_COMPARE_WITH_TIMEOUT(readAll(), QByteArray("42/pwplayers|"), 20000);
  QCOMPARE(sink.rettypes, QStringList{"password"});

  // A disconnect by the other side must raise onClose exactly once.
  peer->disconnectFromHost();
  QTRY_COMPARE_WITH_TIMEOUT(closes, 1, 20000);
  QVERIFY(!connection.isOpen());
}

QTEST_GUILESS_MAIN(NetConnection)
#include "net_connection.moc"
