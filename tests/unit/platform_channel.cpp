// The TCP byte channel against a loopback server: which notices it raises, and when.
#include "MiniHttpServer.h"
#include "platform/ByteChannel.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using platform::TcpByteChannel;

// All slots share one listening server, so a slot has to accept the connections it opens, or the
// next slot would be handed a stale one.
class PlatformChannel : public QObject {
  Q_OBJECT
  QTcpServer server;

  QTcpSocket* accept() {
    // The connection may already be queued, since waiting for the client's signal runs the event
    // loop; waiting first would then wait for another one. Null after ten seconds without a
    // connection.
    if (!server.hasPendingConnections() && !server.waitForNewConnection(10000)) return nullptr;
    return server.nextPendingConnection();
  }

 private slots:
  // Port 0 lets the system pick a free port, which the slots read back from serverPort().
  void initTestCase() { QVERIFY(server.listen(QHostAddress::LocalHost, 0)); }

  void bytesTravelBothWaysAndPeerCloseIsReported() {
    TcpByteChannel channel;
    QSignalSpy connected(&channel, &TcpByteChannel::connected);
    QSignalSpy data(&channel, &TcpByteChannel::dataArrived);
    QSignalSpy closed(&channel, &TcpByteChannel::closedByPeer);
    QSignalSpy errors(&channel, &TcpByteChannel::ioError);
    // Refused, not queued: the peer later reads exactly the ten bytes of the next write.
    QVERIFY(!channel.write("too early|"));
    channel.connectTo("127.0.0.1", server.serverPort());
    QVERIFY(connected.wait(10000));
    QVERIFY(channel.isOpen());
    QTcpSocket* peer = accept();
    QVERIFY(peer);

    QVERIFY(channel.write("auth/1/pw|"));
    QTRY_COMPARE(peer->bytesAvailable(), qint64(10));
    QCOMPARE(peer->readAll(), QByteArray("auth/1/pw|"));

    peer->write("{\"rettype\":\"x\"}|\n");
    QTRY_VERIFY(!data.isEmpty());
    QByteArray received;
    // TCP keeps no message borders, so the bytes may come in several notices and are joined before
    // comparing.
    for (const auto& args : data) received += args.at(0).toByteArray();
    QCOMPARE(received, QByteArray("{\"rettype\":\"x\"}|\n"));

    peer->disconnectFromHost();
    QVERIFY(closed.wait(10000));
    // An orderly end by the peer gives one closedByPeer and no ioError, and the channel then
    // refuses writes.
    QCOMPARE(closed.size(), 1);
    QVERIFY(errors.isEmpty());
    QVERIFY(!channel.isOpen());
    QVERIFY(!channel.write("late|"));
    delete peer;
  }

  void ownCloseRaisesNothingAndStillDelivers() {
    TcpByteChannel channel;
    QSignalSpy closed(&channel, &TcpByteChannel::closedByPeer);
    QSignalSpy errors(&channel, &TcpByteChannel::ioError);
    QSignalSpy connected(&channel, &TcpByteChannel::connected);
    channel.connectTo("127.0.0.1", server.serverPort());
    QVERIFY(connected.wait(10000));
    QTcpSocket* peer = accept();
    QVERIFY(peer);
    QVERIFY(channel.write("giveup|"));
    channel.close();
    // The channel counts as closed at once, even while written bytes are still on their way.
    QVERIFY(!channel.isOpen());
    // What was written before the close still reaches the peer, then the peer sees the end.
    QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
    // Bytes already received stay readable after the peer's socket is unconnected.
    QCOMPARE(peer->readAll(), QByteArray("giveup|"));
    QVERIFY(closed.isEmpty());
    QVERIFY(errors.isEmpty());
    delete peer;
  }

  void refusedConnectionIsAnIoError() {
    TcpByteChannel channel;
    QSignalSpy errors(&channel, &TcpByteChannel::ioError);
    QSignalSpy closed(&channel, &TcpByteChannel::closedByPeer);
    // With no listener on the port the attempt is refused; as no connection ever stood, only
    // ioError may follow, once.
    channel.connectTo("127.0.0.1", unusedLoopbackPort());
    QVERIFY(errors.wait(10000));
    QCOMPARE(errors.size(), 1);
    QVERIFY(closed.isEmpty());
    QVERIFY(!channel.isOpen());
  }

  void reconnectingForgetsTheEarlierConnection() {
    TcpByteChannel channel;
    QSignalSpy connected(&channel, &TcpByteChannel::connected);
    QSignalSpy closed(&channel, &TcpByteChannel::closedByPeer);
    channel.connectTo("127.0.0.1", server.serverPort());
    QVERIFY(connected.wait(10000));
    // Taken before the second connect, so that first and second surely name the older and the
    // newer connection.
    QTcpSocket* first = accept();
    QVERIFY(first);
    // Connects again without close(), so the channel itself must let go of the earlier connection.
    channel.connectTo("127.0.0.1", server.serverPort());
    QTRY_COMPARE(connected.size(), 2);
    QTcpSocket* second = accept();
    QVERIFY(second);
    first->write("stale|");
    // The old peer's bytes and its end come after the reconnect and must not be reported as the
    // new connection closing.
    first->disconnectFromHost();
    QVERIFY(channel.write("fresh|"));
    QTRY_COMPARE(second->bytesAvailable(), qint64(6));
    QCOMPARE(second->readAll(), QByteArray("fresh|"));
    // Waits until the old connection is really over; checking closed sooner could pass just
    // because nothing had happened yet.
    QTRY_COMPARE(first->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(closed.isEmpty());
    delete first;
    delete second;
  }
};

QTEST_MAIN(PlatformChannel)
#include "platform_channel.moc"
