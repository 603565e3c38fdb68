#pragma once
// A keep-alive HTTP/1.1 connection for the load bench: requests wait in a
// queue and go out one at a time, as one player's connection would carry them.
// Each request is timed from the moment it was queued to its last byte.
// Header only: every bench/*.cpp is a program of its own.
#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <deque>
#include <functional>

namespace benchload {

struct HttpResult {
  int status = 0;  // 0: the connection failed
  QByteArray body;
  qint64 micros = 0;
};

class KeepAliveHttp : public QObject {
 public:
  using Done = std::function<void(const HttpResult&)>;

  KeepAliveHttp(quint16 port, QObject* parent = nullptr) : QObject(parent), port_(port) {
    connect(&socket_, &QTcpSocket::connected, this, [this] { writeNext(); });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] { onData(); });
    connect(&socket_, &QTcpSocket::disconnected, this, [this] { fail(); });
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
      if (socket_.state() != QAbstractSocket::ConnectedState) fail();
    });
    clock_.start();
  }
  // The socket goes last and says it disconnected: nothing of this object may hear it.
  ~KeepAliveHttp() override { socket_.disconnect(this); }

  void send(const QByteArray& method, const QByteArray& target, const QByteArray& extraHeaders, const QByteArray& body,
            Done done) {
    queue_.push_back(Pending{method, target, extraHeaders, body, std::move(done), clock_.nsecsElapsed() / 1000});
    if (queue_.size() == 1) writeNext();
  }
  qsizetype queued() const { return qsizetype(queue_.size()); }

 private:
  struct Pending {
    QByteArray method, target, headers, body;
    Done done;
    qint64 queuedAt = 0;
  };

  void writeNext() {
    if (queue_.empty() || inFlight_) return;
    if (socket_.state() == QAbstractSocket::UnconnectedState) {
      socket_.connectToHost(QHostAddress::LocalHost, port_);
      return;
    }
    if (socket_.state() != QAbstractSocket::ConnectedState) return;
    const Pending& p = queue_.front();
    QByteArray request = p.method + ' ' + p.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + p.headers;
    if (!p.body.isEmpty() || p.method != "GET")
      request +=
          "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(p.body.size()) +
          "\r\n";
    request += "\r\n" + p.body;
    socket_.write(request);
    inFlight_ = true;
  }

  void onData() {
    buffer_ += socket_.readAll();
    while (inFlight_) {
      const qsizetype end = buffer_.indexOf("\r\n\r\n");
      if (end < 0) return;
      const QList<QByteArray> lines = buffer_.left(end).split('\n');
      qsizetype length = 0;
      bool close = false;
      for (const QByteArray& line : lines.mid(1)) {
        const QByteArray l = line.trimmed().toLower();
        if (l.startsWith("content-length:")) length = l.mid(15).trimmed().toLongLong();
        if (l.startsWith("connection:") && l.contains("close")) close = true;
      }
      if (buffer_.size() < end + 4 + length) return;
      HttpResult r;
      r.status = lines.value(0).split(' ').value(1).toInt();
      r.body = buffer_.mid(end + 4, length);
      buffer_.remove(0, end + 4 + length);
      finish(r);
      if (close) {
        socket_.disconnectFromHost();
        return;
      }
      writeNext();
    }
  }

  void fail() {
    buffer_.clear();
    if (inFlight_) finish(HttpResult{});
    if (!queue_.empty())
      QMetaObject::invokeMethod(
          this, [this] { writeNext(); }, Qt::QueuedConnection);
  }

  void finish(HttpResult r) {
    inFlight_ = false;
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    r.micros = clock_.nsecsElapsed() / 1000 - p.queuedAt;
    if (p.done) p.done(r);
  }

  quint16 port_;
  QTcpSocket socket_;
  QByteArray buffer_;
  std::deque<Pending> queue_;
  bool inFlight_ = false;
  QElapsedTimer clock_;
};

}  // namespace benchload
