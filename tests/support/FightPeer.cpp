/*
 * Connects to a loopback port and turns the incoming byte stream into JSON messages as data
 * arrives. The waiting methods keep the event loop running, which lets take fill `messages` while
 * they check it. Each wait is limited to kWait, 10 seconds.
 */
#include "FightPeer.h"

#include <QTest>

FightPeer::FightPeer(quint16 port, const QHostAddress& from) {
  QObject::connect(&socket, &QTcpSocket::readyRead, [this] { take(); });
  if (!from.isNull()) socket.bind(from);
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
    // Writing out each part and pausing 20 ms keeps the parts from being merged into one segment.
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
  // Counted before sending, so even a very fast answer is seen as new. If several arrive, the loop
  // below returns the newest.
  const size_t seen = count(rettype);
  if (!command.isEmpty()) send(command);
  if (!QTest::qWaitFor([&] { return count(rettype) > seen; }, kWait)) return Json::object();
  for (auto it = messages.rbegin(); it != messages.rend(); ++it)
    if (it->value("rettype", "") == rettype) return *it;
  return Json::object();
}

bool FightPeer::has(const std::string& rettype, size_t n) {
  return QTest::qWaitFor([&] { return count(rettype) >= n; }, kWait);
}

bool FightPeer::closedByServer() {
  return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, kWait);
}

std::string FightPeer::signIn(const QByteArray& line) {
  if (!connected()) return "";
  return next("password", line).value("password", "");
}

size_t FightPeer::count(const std::string& rettype) const {
  size_t n = 0;
  for (const Json& m : messages) n += m.value("rettype", "") == rettype;
  return n;
}

void FightPeer::take() {
  const QByteArray data = socket.readAll();
  raw += data;
  pending_ += data;
  // A line may arrive in fragments, so the bytes after the last newline stay in pending_ for the
  // next call.
  for (qsizetype nl = pending_.indexOf('\n'); nl >= 0; nl = pending_.indexOf('\n')) {
    QList<QByteArray> pieces = pending_.left(nl).split('|');
    pending_.remove(0, nl + 1);
    // Every message ends with '|', so "a|b|" splits into "a", "b" and an empty piece, which is
    // dropped here.
    pieces.removeLast();
    for (const QByteArray& piece : pieces) {
      // With exceptions off, bad JSON gives a discarded value. That is not an object, so it is
      // counted in unreadable.
      Json m = Json::parse(piece.toStdString(), nullptr, false);
      if (m.is_object())
        messages.push_back(std::move(m));
      else
        ++unreadable;
    }
  }
}
