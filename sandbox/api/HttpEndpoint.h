#pragma once
// One HTTP port: connections are accepted (a bounded number per source), and
// every request goes to a single handler after it has been recorded, whatever
// its method or path.
#include "HttpConnection.h"
#include "HttpRequest.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <functional>

namespace sandbox {

// "GET", "POST", ... as the request line had it.
QString methodName(const HttpRequest& request);
// The request target: path and query as sent, e.g. "/V1/users/?id=me".
QString requestTarget(const HttpRequest& request);
// A header's value, names compared without case; empty when absent.
QByteArray headerValue(const HttpRequest& request, const QByteArray& name);

class HttpEndpoint : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;
  using Recorder = std::function<void(const HttpRequest&)>;

  struct Limits {
    HttpTiming timing;
    // Enough for hundreds of clients behind one address (every loopback client is one source).
    int maxConnectionsPerSource = 512;
    quint32 seed = 1;  // of the reply delay's jitter
  };

  HttpEndpoint(Handler handler, Recorder recorder, Limits limits, QObject* parent = nullptr);
  // Returns the port, 0 on failure.
  quint16 listen(const QHostAddress& address, quint16 port);

 private:
  void accept(QTcpSocket* socket);
  HttpReply answer(const HttpRequest& request);
  int replyDelay();

  Handler handler_;
  Recorder recorder_;
  Limits limits_;
  QTcpServer server_;
  QHash<QString, int> openBySource_;
  QRandomGenerator jitter_;
};

}  // namespace sandbox
