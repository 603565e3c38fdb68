#pragma once
// One client connection of an HTTP port: requests are cut out of its bytes,
// handed to the endpoint's handler and answered in order. A connection with no
// request under way is closed after the idle time, one whose request takes
// longer than the request time from its first byte gets 408; a request asking
// to close is the last one; a malformed one is answered with its 4xx/5xx and closed.
#include "HttpRequest.h"

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

class QTcpSocket;

namespace sandbox {

struct HttpTiming {
  int idleTimeoutMs = 30000;
  int requestTimeoutMs = 10000;
  // Each reply waits this long (test mode: a slow network), jitter either way, never overtaking an earlier one.
  int replyDelayMs = 0, replyJitterMs = 0;
};

class HttpConnection : public QObject {
  Q_OBJECT
 public:
  using Answer = std::function<HttpReply(const HttpRequest&)>;
  using Delay = std::function<int()>;  // milliseconds for the next reply

  // Takes the socket over (as its parent).
  HttpConnection(QTcpSocket* socket, Answer answer, HttpTiming timing, Delay delay, QObject* parent = nullptr);

 signals:
  void closed();

 private:
  void onData();
  void refuse(int status);
  void send(QByteArray bytes, bool last);
  void writeDue();
  void write(const QByteArray& bytes, bool last);
  void hangUp();
  void armTimer();

  QTcpSocket* socket_;
  Answer answer_;
  HttpTiming timing_;
  Delay delay_;
  HttpRequestParser parser_;
  QByteArray buffer_;
  bool closing_ = false;  // the last reply has been queued: read nothing more
  QTimer timeout_;
  bool requestTimer_ = false;  // timeout_ is the request time, not the idle time
  struct Due {
    qint64 at;
    QByteArray bytes;
    bool last;
  };
  std::deque<Due> replies_;
  QTimer replyTimer_;
};

// The status line, headers and body of a reply; without the body for HEAD.
QByteArray serializeReply(const HttpReply& reply, bool withBody, bool close);

}  // namespace sandbox
