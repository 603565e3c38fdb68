/*
 * Answers each connection with one canned reply and then closes it. onConnection ties every socket
 * to handle, which collects bytes until the head and the announced body are complete, records the
 * request and looks up its target in routes_. Routes can be changed between requests, since the
 * lookup happens only when a request is complete.
 */
#include "MiniHttpServer.h"

#include <QTcpSocket>

namespace {
// Limits on what one connection may make the server buffer: the head while its end has not
// arrived, and the announced body length.
constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kMaxBody = 16 * 1024 * 1024;

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}
}  // namespace

QByteArray MiniHttpServer::Request::header(const QByteArray& name) const {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

int MiniHttpServer::Request::headerCount(const QByteArray& name) const {
  int n = 0;
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) ++n;
  return n;
}

MiniHttpServer::MiniHttpServer(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &MiniHttpServer::onConnection);
}

// Port 0 lets the system choose, so port() and baseUrl() are meaningful only after this succeeds.
bool MiniHttpServer::listen() { return server_.listen(QHostAddress::LocalHost, 0); }

quint16 MiniHttpServer::port() const { return server_.serverPort(); }

QString MiniHttpServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void MiniHttpServer::serve(const QByteArray& target, const QByteArray& body, int status,
                           const QByteArray& contentType) {
  routes_.insert(target, Route{status, body, contentType});
}

void MiniHttpServer::forget(const QByteArray& target) { routes_.remove(target); }

int MiniHttpServer::requestCount(const QByteArray& target) const {
  int n = 0;
  for (const Request& r : requests_)
    if (r.target == target) ++n;
  return n;
}

void MiniHttpServer::onConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // The socket itself is the receiver here, and the server is the receiver of readyRead. handle
    // can therefore cut off its own calls without losing this cleanup.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handle(socket); });
  }
}

// One request per connection: the reply closes it.
void MiniHttpServer::handle(QTcpSocket* socket) {
  // A request may arrive in several pieces. What came earlier is kept in a property of the socket,
  // so connections do not mix.
  QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
  const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) {
    if (buffer.size() > kMaxHead)
      socket->abort();
    else
      socket->setProperty("buffer", buffer);
    return;
  }
  Request request;
  const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  request.method = first.value(0);
  request.target = first.value(1);
  qsizetype length = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // Splitting at '\n' leaves a '\r' on each line, which trimmed() removes.
    const QByteArray line = lines[i].trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;
    const QByteArray name = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    request.headers.append({name, value});
    // A value that is not a number becomes 0, which means no body. If the header is repeated, the
    // last one counts.
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
  }
  if (length < 0 || length > kMaxBody) {
    socket->abort();
    return;
  }
  // The 4 is the blank line's "\r\n\r\n". With headEnd at 100 and a length of 10, the request is
  // complete at 114 bytes.
  if (buffer.size() - (headEnd + 4) < length) {
    socket->setProperty("buffer", buffer);
    return;
  }
  request.body = buffer.mid(headEnd + 4, length);
  socket->setProperty("buffer", QByteArray());
  // Stops further readyRead calls, so extra bytes on this connection cannot produce a second
  // request.
  socket->disconnect(this);

  const auto route = routes_.constFind(request.target);
  const int status = route != routes_.cend() ? route->status : 404;
  const QByteArray body = route != routes_.cend() ? route->body : QByteArray("not here");
  const QByteArray type = route != routes_.cend() ? route->contentType : QByteArray("text/plain");
  // Recorded before the signal below, so a slot on requestReceived already finds the request in
  // the list. Requests answered with 404 are recorded too.
  requests_.append(request);

  QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
  reply += "Content-Type: " + type + "\r\n";
  reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  reply += "Connection: close\r\n\r\n";
  reply += body;
  socket->write(reply);
  // Closes only after the pending reply bytes have been written, where abort() would discard them.
  socket->disconnectFromHost();
  emit requestReceived();
}

// Lets the system pick a free port and releases it again. Nothing reserves it afterwards, so it is
// best used right away.
quint16 unusedLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}
