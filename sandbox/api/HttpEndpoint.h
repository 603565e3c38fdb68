#pragma once
// One HTTP listener: every request goes to a single handler after it has been
// recorded, whatever its method or path.
#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerRequest>
#include <functional>

namespace sandbox {

struct HttpReply {
  int status = 200;
  QByteArray contentType = "application/json; charset=utf-8";
  QByteArray body;
};

// "GET", "POST", ... as the request line had it.
QString methodName(const QHttpServerRequest& request);
// The request target: path and query as sent, e.g. "/V1/users/?id=me".
QString requestTarget(const QHttpServerRequest& request);
// A header's value, names compared without case; empty when absent.
QByteArray headerValue(const QHttpServerRequest& request, const QByteArray& name);

class HttpEndpoint : public QAbstractHttpServer {
  Q_OBJECT
 public:
  using Handler = std::function<HttpReply(const QHttpServerRequest&)>;
  using Recorder = std::function<void(const QHttpServerRequest&)>;

  // A connection that sends more than this without completing a request is cut:
  // the server would otherwise hold all of it in memory.
  static constexpr qint64 kMaxRequestBytes = 4 * 1024 * 1024;

  HttpEndpoint(Handler handler, Recorder recorder, QObject* parent = nullptr);
  // Listens through a server that counts each connection's bytes; returns the port, 0 on failure.
  quint16 listen(const QHostAddress& address, quint16 port);

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  Handler handler_;
  Recorder recorder_;
};

}  // namespace sandbox
