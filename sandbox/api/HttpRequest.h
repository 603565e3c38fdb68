#pragma once
// One HTTP/1.x request as it came off a connection, the parser that cuts
// requests out of a connection's bytes with bounded work and memory, and the
// reply a handler gives.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

namespace sandbox {

class HttpRequest {
 public:
  using Headers = QList<QPair<QByteArray, QByteArray>>;

  QByteArray method;   // "GET", "POST", ... as sent
  QByteArray target;   // "/V1/users/?id=me" as sent
  QByteArray version;  // "HTTP/1.1"
  Headers headers;     // in the order received
  QByteArray body;

  QUrl url() const { return QUrl::fromEncoded(target); }
  // A header's value, its name compared without case; empty when absent.
  QByteArray header(const QByteArray& name) const;
  // The peer asked that the connection end with this request.
  bool closesConnection() const;
};

struct HttpReply {
  int status = 200;
  QByteArray contentType = "application/json; charset=utf-8";
  QByteArray body;
};

class HttpRequestParser {
 public:
  static constexpr qsizetype kMaxHeadBytes = 1024 * 1024;  // request line and headers
  static constexpr int kMaxHeaders = 100;
  static constexpr qint64 kMaxBodyBytes = 4 * 1024 * 1024;

  enum class Result {
    NeedMore,
    Complete,
    // Refusals, each answered with its status and then the connection closes.
    Malformed = 400,
    BodyTooLarge = 413,
    HeadTooLarge = 431,
    UnsupportedEncoding = 501,
    UnsupportedVersion = 505,
  };

  // Takes the next whole request from the front of buffer into *request.
  Result parse(QByteArray& buffer, HttpRequest* request);
  // Bytes of a request have arrived and it is not complete yet.
  bool inRequest(const QByteArray& buffer) const { return !buffer.isEmpty() || headDone_; }

 private:
  Result parseHead(const QByteArray& head);
  void reset();

  qsizetype scanned_ = 0;  // bytes of buffer already searched for the end of the head
  bool headDone_ = false;
  qint64 bodyLength_ = 0;
  HttpRequest pending_;
};

}  // namespace sandbox
