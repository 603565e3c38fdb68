#include "FightPeer.h"

#include <QTest>

FightPeer::FightPeer(quint16 port) {
  QObject::connect(&socket, &QTcpSocket::readyRead, [this] { take(); });
  socket.connectToHost(QHostAddress::LocalHost, port);
}

bool FightPeer::connected() {
  return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, kWait);
}

void FightPeer::send(const QByteArray& bytes) {
  socket.write(bytes);
  socket.flush();
}

void FightPeer::sendSplit(const QList<QByteArray>& parts) {
  for (const QByteArray& p : parts) {
    send(p);
    socket.waitForBytesWritten(kWait);
    QTest::qWait(20);
  }
}

std::vector<FightPeer::Json> FightPeer::of(const std::string& rettype) const {
  std::vector<Json> out;
  for (const Json& m : messages)
    if (m.value("rettype", "") == rettype) out.push_back(m);
  return out;
}

FightPeer::Json FightPeer::next(const std::string& rettype, const QByteArray& command) {
  const size_t before = of(rettype).size();
  if (!command.isEmpty()) send(command);
  if (!QTest::qWaitFor([&] { return of(rettype).size() > before; }, kWait)) return Json::object();
  return of(rettype).back();
}

bool FightPeer::has(const std::string& rettype, size_t count) {
  return QTest::qWaitFor([&] { return of(rettype).size() >= count; }, kWait);
}

bool FightPeer::closedByServer() {
  return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, kWait);
}

void FightPeer::take() {
  raw_ += socket.readAll();
  for (qsizetype nl = raw_.indexOf('\n'); nl >= 0; nl = raw_.indexOf('\n')) {
    QList<QByteArray> pieces = raw_.left(nl).split('|');
    raw_.remove(0, nl + 1);
    pieces.removeLast();
    for (const QByteArray& piece : pieces) {
      Json m = Json::parse(piece.toStdString(), nullptr, false);
      if (m.is_object())
        messages.push_back(std::move(m));
      else
        ++unreadable;
    }
  }
}
