#include "HttpEndpoint.h"

#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <exception>

namespace sandbox {

QString methodName(const QHttpServerRequest& request) {
  using M = QHttpServerRequest::Method;
  switch (request.method()) {
    case M::Get: return "GET";
    case M::Put: return "PUT";
    case M::Delete: return "DELETE";
    case M::Post: return "POST";
    case M::Head: return "HEAD";
    case M::Options: return "OPTIONS";
    case M::Patch: return "PATCH";
    case M::Connect: return "CONNECT";
    case M::Trace: return "TRACE";
    default: return "UNKNOWN";
  }
}

QString requestTarget(const QHttpServerRequest& request) {
  const QUrl url = request.url();
  QString target = url.path(QUrl::FullyEncoded);
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded);
  return target;
}

QByteArray headerValue(const QHttpServerRequest& request, const QByteArray& name) {
  for (const auto& header : request.headers())
    if (header.first.compare(name, Qt::CaseInsensitive) == 0) return header.second;
  return {};
}

namespace {

const char* const kUnanswered = "unansweredBytes";

// Counts what each connection sent since its last complete request.
class CountingTcpServer : public QTcpServer {
 public:
  using QTcpServer::QTcpServer;

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
      delete socket;
      return;
    }
    // Connected before the HTTP server's own reader, which then takes all that is available.
    connect(socket, &QIODevice::readyRead, socket, [socket] {
      const qint64 total = socket->property(kUnanswered).toLongLong() + socket->bytesAvailable();
      socket->setProperty(kUnanswered, total);
      if (total > HttpEndpoint::kMaxRequestBytes)
        QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
    });
    addPendingConnection(socket);
  }
};

}  // namespace

HttpEndpoint::HttpEndpoint(Handler handler, Recorder recorder, QObject* parent)
    : QAbstractHttpServer(parent), handler_(std::move(handler)), recorder_(std::move(recorder)) {}

quint16 HttpEndpoint::listen(const QHostAddress& address, quint16 port) {
  auto* server = new CountingTcpServer(this);
  if (!server->listen(address, port)) {
    delete server;
    return 0;
  }
  bind(server);
  return server->serverPort();
}

bool HttpEndpoint::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  if (socket) socket->setProperty(kUnanswered, 0);
  if (recorder_) recorder_(request);
  HttpReply reply;
  try {
    reply = handler_(request);
  } catch (const std::exception&) {
    reply = HttpReply{500, "application/json; charset=utf-8", R"({"error":"internal error"})"};
  }
  QHttpServerResponder responder = makeResponder(request, socket);
  responder.write(reply.body, {{"Content-Type", reply.contentType}}, QHttpServerResponder::StatusCode(reply.status));
  return true;
}

void HttpEndpoint::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  QHttpServerResponder responder = makeResponder(request, socket);
  responder.write(QByteArray(R"({"error":"unknown call"})"), {{"Content-Type", "application/json"}},
                  QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace sandbox
