/*
 * Wraps another channel and puts a timed queue on each direction. Signals of the inner channel
 * wait in one queue before they are emitted again, and writes and closes wait in the other before
 * they reach the inner channel. The open state follows the delayed events, so the user of the
 * channel learns of a connection or its loss only when the news has travelled.
 */
#include "DelayingByteChannel.h"

#include <QDateTime>

namespace {
qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }
}  // namespace

DelayingByteChannel::Line::Line(QObject* owner) : timer_(owner) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, owner, [this] {
    while (!queue_.empty() && queue_.front().first <= nowMs()) {
      auto arrive = std::move(queue_.front().second);
      // Taken off the queue before it runs, because the callback may itself push to this line or
      // clear it.
      queue_.pop_front();
      arrive();
    }
    arm();
  });
}

void DelayingByteChannel::Line::push(qint64 dueMs, std::function<void()> arrive) {
  // In order: never before the chunk ahead of it.
  lastDue_ = std::max(dueMs, lastDue_);
  queue_.emplace_back(lastDue_, std::move(arrive));
  // A running timer already waits for the front chunk, and a new one is never due earlier, so it
  // need not be restarted.
  if (!timer_.isActive()) arm();
}

void DelayingByteChannel::Line::clear() {
  queue_.clear();
  timer_.stop();
}

void DelayingByteChannel::Line::arm() {
  if (queue_.empty()) return;
  timer_.start(int(std::max<qint64>(0, queue_.front().first - nowMs())));
}

DelayingByteChannel::DelayingByteChannel(std::unique_ptr<platform::ByteChannel> inner, int delayMs, int jitterMs,
                                         quint32 seed)
    : inner_(std::move(inner)), delay_(delayMs), jitter_(jitterMs), random_(seed), out_(this), in_(this) {
  using platform::ByteChannel;
  connect(inner_.get(), &ByteChannel::connected, this, [this] {
    incoming([this] {
      open_ = true;
      emit connected();
    });
  });
  connect(inner_.get(), &ByteChannel::dataArrived, this,
          [this](const QByteArray& bytes) { incoming([this, bytes] { emit dataArrived(bytes); }); });
  connect(inner_.get(), &ByteChannel::closedByPeer, this, [this] {
    incoming([this] {
      open_ = false;
      emit closedByPeer();
    });
  });
  // An I/O error ends the open state, while a security error below is only passed on.
  connect(inner_.get(), &ByteChannel::ioError, this, [this](const QString& reason) {
    incoming([this, reason] {
      open_ = false;
      emit ioError(reason);
    });
  });
  connect(inner_.get(), &ByteChannel::securityError, this,
          [this](const QString& reason) { incoming([this, reason] { emit securityError(reason); }); });
}

DelayingByteChannel::~DelayingByteChannel() {
  out_.clear();
  in_.clear();
}

qint64 DelayingByteChannel::dueFromNow() {
  // With a delay of 50 and a jitter of 20, bounded(41) gives 0 to 40, so the shift is -20 to 20
  // and the wait 30 to 70 ms. A jitter larger than the delay is cut off at no wait.
  const int jitter = jitter_ > 0 ? int(random_.bounded(2 * jitter_ + 1)) - jitter_ : 0;
  return nowMs() + std::max(0, delay_ + jitter);
}

void DelayingByteChannel::incoming(std::function<void()> arrive) {
  // Closed, it hears nothing more, as a closed socket: not even what the far
  // side sent before the close has reached it.
  if (closed_) return;
  in_.push(dueFromNow(), std::move(arrive));
}

void DelayingByteChannel::outgoing(std::function<void()> leave) {
  // The number is taken when queued and compared when due, so a late write or close cannot touch a
  // newer connection.
  const unsigned connection = connection_;
  out_.push(dueFromNow(), [this, connection, leave = std::move(leave)] {
    if (connection == connection_) leave();
  });
}

void DelayingByteChannel::connectTo(const QString& host, quint16 port) {
  // Nothing of an earlier connection reaches this one, either way.
  open_ = false;
  closed_ = false;
  ++connection_;
  out_.clear();
  in_.clear();
  inner_->connectTo(host, port);
}

// True means queued: the inner channel's own result comes later and is not reported. Until the
// delayed connected signal has arrived, writes are refused.
bool DelayingByteChannel::write(const QByteArray& bytes) {
  if (!open_) return false;
  outgoing([this, bytes] { inner_->write(bytes); });
  return true;
}

void DelayingByteChannel::close() {
  // What was written still goes out before the connection closes; nothing more comes in.
  open_ = false;
  closed_ = true;
  in_.clear();
  // Queued behind the pending writes, whose order the line keeps, so they reach the inner channel
  // first.
  outgoing([this] { inner_->close(); });
}
