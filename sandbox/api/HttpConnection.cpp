/*
 * Runs one socket through a cycle of parsing, answering and writing. Bytes gather in buffer_, the
 * parser cuts whole requests off its front, and each serialized answer passes through send, which
 * writes it at once or queues it in replies_ for writeDue. closing_ marks that the last reply has
 * been handed over; input arriving later is read and dropped. After onData and writeDue, armTimer
 * chooses whether the request time, the idle time or neither runs.
 */
#include "HttpConnection.h"

#include <QElapsedTimer>
#include <QTcpSocket>

namespace sandbox {
namespace {

// Replies written and not yet taken by a peer that asks and never reads.
constexpr qint64 kMaxUnsent = 16 * 1024 * 1024;
constexpr size_t kMaxDelayedReplies = 1024;

// Milliseconds since the first call, on one clock shared by the connections, so due times can be
// compared with each other. They mean nothing as a time of day.
qint64 nowMs() {
  static const QElapsedTimer clock = [] {
    QElapsedTimer c;
    c.start();
    return c;
  }();
  return clock.elapsed();
}

// refuse() also puts these words, in lower case, into its JSON body: 408 gives {"error":"request
// timeout"}. Rewording one changes that body as well.
const char* reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
  }
}

}  // namespace

QByteArray serializeReply(const HttpReply& reply, bool withBody, bool close) {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
  if (!reply.contentType.isEmpty()) out += "Content-Type: " + reply.contentType + "\r\n";
  // The length is that of the full body even when the body is left out, as HEAD requires.
  out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
  if (close) out += "Connection: close\r\n";
  out += "\r\n";
  if (withBody) out += reply.body;
  return out;
}

HttpConnection::HttpConnection(QTcpSocket* socket, Answer answer, HttpTiming timing, Delay delay, QObject* parent)
    : QObject(parent), socket_(socket), answer_(std::move(answer)), timing_(timing), delay_(std::move(delay)) {
  socket_->setParent(this);
  connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::onData);
  connect(socket_, &QTcpSocket::disconnected, this, [this] {
    emit closed();
    deleteLater();
  });
  timeout_.setSingleShot(true);
  connect(&timeout_, &QTimer::timeout, this, [this] {
    // One timer serves both limits, and requestTimer_ tells which has run out: a slow request gets
    // a 408, an idle connection is closed without a reply.
    if (requestTimer_) return refuse(408);
    closing_ = true;
    hangUp();
  });
  replyTimer_.setSingleShot(true);
  connect(&replyTimer_, &QTimer::timeout, this, &HttpConnection::writeDue);
  armTimer();
  // Bytes that arrived before readyRead was connected would raise no signal here. The zero timer
  // handles them from the event loop, once construction is over.
  if (socket_->bytesAvailable() > 0) QTimer::singleShot(0, this, &HttpConnection::onData);
}

void HttpConnection::onData() {
  // Reading goes on while closing so that unwanted input does not pile up in the socket.
  const QByteArray data = socket_->readAll();
  if (closing_) return;
  buffer_ += data;
  // One read may hold several requests, so the loop runs until the parser needs more. The state
  // test ends it when a write has cut the connection.
  while (socket_->state() == QAbstractSocket::ConnectedState) {
    HttpRequest request;
    const HttpRequestParser::Result result = parser_.parse(buffer_, &request);
    if (result == HttpRequestParser::Result::NeedMore) break;
    // The refusal values of Result are HTTP statuses themselves, so the cast gives the status to
    // send.
    if (result != HttpRequestParser::Result::Complete) return refuse(int(result));
    // The next request, if any, gets a request time of its own.
    timeout_.stop();
    requestTimer_ = false;
    const bool last = request.closesConnection();
    send(serializeReply(answer_(request), request.method != "HEAD", last), last);
    if (last || closing_) {
      closing_ = true;
      buffer_.clear();
      break;
    }
  }
  armTimer();
}

void HttpConnection::refuse(int status) {
  closing_ = true;
  buffer_.clear();
  timeout_.stop();
  const QByteArray body = R"({"error":")" + QByteArray(reasonPhrase(status)).toLower() + R"("})";
  send(serializeReply(HttpReply{status, "application/json; charset=utf-8", body}, true, true), true);
}

void HttpConnection::send(QByteArray bytes, bool last) {
  const int wait = delay_ ? delay_() : 0;
  // Even a reply without a wait is queued while others are pending, or it would overtake them.
  if (wait <= 0 && replies_.empty()) return write(bytes, last);
  if (replies_.size() >= kMaxDelayedReplies) return socket_->abort();
  // Never before the reply queued ahead of it: a connection's replies keep their order.
  const qint64 at = std::max(nowMs() + wait, replies_.empty() ? qint64(0) : replies_.back().at);
  // At time 1000 with a wait of 20, a reply behind one due at 1050 is also due at 1050, not at
  // 1020. Due times therefore never fall along the queue, and the timer need only watch the front.
  replies_.push_back(Due{at, std::move(bytes), last});
  if (!replyTimer_.isActive()) replyTimer_.start(int(std::max<qint64>(0, replies_.front().at - nowMs())));
}

void HttpConnection::writeDue() {
  while (!replies_.empty() && replies_.front().at <= nowMs()) {
    // Taken out of the queue before writing, because a last reply makes write() call hangUp(),
    // which clears replies_.
    Due due = std::move(replies_.front());
    replies_.pop_front();
    write(due.bytes, due.last);
  }
  if (!replies_.empty()) replyTimer_.start(int(std::max<qint64>(0, replies_.front().at - nowMs())));
  // With the queue drained, the idle time can start from this reply.
  armTimer();
}

void HttpConnection::write(const QByteArray& bytes, bool last) {
  if (socket_->state() != QAbstractSocket::ConnectedState) return;
  socket_->write(bytes);
  if (last)
    hangUp();
  else if (socket_->bytesToWrite() > kMaxUnsent)
    socket_->abort();
}

// Closes once what was written has gone; a peer that never takes it is cut off.
void HttpConnection::hangUp() {
  replies_.clear();
  // disconnectFromHost() lets written bytes go out first. The timer below belongs to this object,
  // so it lapses if the connection is deleted earlier.
  socket_->disconnectFromHost();
  QTimer::singleShot(timing_.idleTimeoutMs, this, [this] { socket_->abort(); });
}

// While a request is under way its request time runs from its first byte; while
// replies wait to go out nothing runs; otherwise the idle time runs from the last reply.
void HttpConnection::armTimer() {
  if (closing_) return timeout_.stop();
  if (parser_.inRequest(buffer_)) {
    // A request time already running is not restarted by further bytes, so a peer sending one byte
    // at a time still meets the limit.
    if (!requestTimer_ || !timeout_.isActive()) timeout_.start(timing_.requestTimeoutMs);
    requestTimer_ = true;
  } else if (!replies_.empty()) {
    timeout_.stop();
    requestTimer_ = false;
  } else if (requestTimer_ || !timeout_.isActive()) {
    timeout_.start(timing_.idleTimeoutMs);
    requestTimer_ = false;
  }
}

}  // namespace sandbox
