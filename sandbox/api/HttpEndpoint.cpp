/*
 * Listens on one port and turns each accepted socket into an HttpConnection, whose requests come
 * back through answer. openBySource_ counts open connections per peer address: accept raises the
 * count, and the connection's closed signal lowers it. Sockets over the limit get a 503 and never
 * become an HttpConnection.
 */
#include "HttpEndpoint.h"

#include <QTcpSocket>
#include <QTimer>
#include <exception>

namespace sandbox {

QString methodName(const HttpRequest& request) { return QString::fromLatin1(request.method); }

QString requestTarget(const HttpRequest& request) {
  const QUrl url = request.url();
  QString target = url.path(QUrl::FullyEncoded);
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded);
  return target;
}

QByteArray headerValue(const HttpRequest& request, const QByteArray& name) { return request.header(name); }

HttpEndpoint::HttpEndpoint(Handler handler, Recorder recorder, Limits limits, QObject* parent)
    : QObject(parent),
      handler_(std::move(handler)),
      recorder_(std::move(recorder)),
      limits_(limits),
      jitter_(limits.seed) {
  // One signal may stand for several waiting connections, so the queue is emptied each time.
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) accept(socket);
  });
}

quint16 HttpEndpoint::listen(const QHostAddress& address, quint16 port) {
  // The backlog size has to be set before listen() to take effect.
  server_.setListenBacklogSize(std::max(50, limits_.maxConnectionsPerSource));
  return server_.listen(address, port) ? server_.serverPort() : 0;
}

void HttpEndpoint::accept(QTcpSocket* socket) {
  const QString source = socket->peerAddress().toString();
  if (openBySource_.value(source) >= limits_.maxConnectionsPerSource) {
    socket->write(serializeReply(
        HttpReply{503, "application/json; charset=utf-8", R"({"error":"too many connections"})"}, true, true));
    socket->disconnectFromHost();
    // No HttpConnection owns this socket, so it deletes itself once disconnected; the timer below
    // cuts off a peer that does not let the closing finish.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(limits_.timing.requestTimeoutMs, socket, [socket] { socket->abort(); });
    return;
  }
  ++openBySource_[source];
  auto* connection = new HttpConnection(
      socket, [this](const HttpRequest& r) { return answer(r); }, limits_.timing, [this] { return replyDelay(); },
      this);
  connect(connection, &HttpConnection::closed, this, [this, source] {
    auto it = openBySource_.find(source);
    // The entry goes when its count reaches 0, so the table does not grow with addresses that have
    // left.
    if (it != openBySource_.end() && --*it <= 0) openBySource_.erase(it);
  });
}

HttpReply HttpEndpoint::answer(const HttpRequest& request) {
  if (recorder_) recorder_(request);
  // An exception from the handler becomes a 500 and the connection carries on. The recorder runs
  // outside the try, so its exceptions are not caught here.
  try {
    return handler_(request);
  } catch (const std::exception&) {
    return HttpReply{500, "application/json; charset=utf-8", R"({"error":"internal error"})"};
  }
}

int HttpEndpoint::replyDelay() {
  const HttpTiming& t = limits_.timing;
  if (t.replyJitterMs <= 0) return t.replyDelayMs;
  // With a delay of 100 and a jitter of 30, bounded(61) gives 0 to 60 and the result is 70 to 130.
  // A jitter larger than the delay would go below zero, hence the max.
  return std::max(0, t.replyDelayMs - t.replyJitterMs + int(jitter_.bounded(2 * t.replyJitterMs + 1)));
}

}  // namespace sandbox
