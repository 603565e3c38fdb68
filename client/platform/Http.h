#pragma once
// HTTP requests with a method, a header list and URL-encoded form variables.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;
using FormVariables = QList<QPair<QString, QString>>;

struct HttpRequest {
  QString method = "GET";  // GET, POST, PUT, DELETE
  QUrl url;
  HeaderList headers;       // sent in order; a "Host" entry replaces the default Host header
  FormVariables variables;  // sent URL-encoded as the body of POST, PUT, DELETE (never for GET)
};

struct HttpReply {
  int status = 0;  // HTTP status, 0 when none
  QByteArray body;
};

class Http {
 public:
  using Done = std::function<void(const HttpReply&)>;
  using Failed = std::function<void(const QString& reason)>;
  // Starts the request; exactly one of done/failed is called later on the event loop.
  // A reply with any HTTP status is a completion; a transport failure (refused,
  // unreachable, reset, time-out) is a failure.
  static void send(const HttpRequest& request, Done done, Failed failed);
  // The encoded form body the request would send ("a=1&b=x%20y").
  static QByteArray encodeForm(const FormVariables& variables);
  // Requests started since launch (all hosts); tests and benchmarks read it.
  static int requestsStarted();
  // Requests whose done or failed handler has returned.
  static int requestsEnded();
};

}  // namespace platform
