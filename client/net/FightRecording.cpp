/*
 * Writes the events of a byte channel to a text file and plays such a file back as a channel of
 * its own. ByteRecording holds the shared format: line() writes what parse() reads, and
 * connections() groups the events. RecordingByteChannel sits between the client and an inner
 * channel. ReplayByteChannel takes one group per connectTo() and emits its events from playDue(),
 * driven by one timer; a generation counter tells it when a handler has ended that connection.
 */
#include "FightRecording.h"

#include "platform/Timers.h"

#include <QTimer>
#include <algorithm>
#include <climits>

namespace net {

namespace {

struct KindName {
  RecordedEvent::Kind kind;
  const char* name;
};
constexpr KindName kKinds[] = {{RecordedEvent::Connect, "connect"}, {RecordedEvent::Connected, "connected"},
                               {RecordedEvent::Release, "release"}, {RecordedEvent::Player, "player"},
                               {RecordedEvent::Sent, "sent"},       {RecordedEvent::Data, "data"},
                               {RecordedEvent::Closed, "closed"},   {RecordedEvent::Error, "error"}};

}  // namespace

// A connect keeps its bytes as plain text; the others use Base64, which contains no space or line
// feed, so parse() can split on both. Empty bytes leave just kind and time.
QByteArray ByteRecording::line(const RecordedEvent& e) {
  QByteArray out;
  for (const KindName& k : kKinds)
    if (k.kind == e.kind) out = k.name;
  out += ' ' + QByteArray::number(e.atMs);
  if (e.kind == RecordedEvent::Connect)
    out += ' ' + e.bytes;
  else if (!e.bytes.isEmpty())
    out += ' ' + e.bytes.toBase64();
  return out + '\n';
}

QList<RecordedEvent> ByteRecording::parse(const QByteArray& text) {
  QList<RecordedEvent> events;
  for (const QByteArray& raw : text.split('\n')) {
    const QList<QByteArray> parts = raw.trimmed().split(' ');
    // Also skips the empty piece after the final line feed.
    if (parts.size() < 2) continue;
    RecordedEvent e;
    bool known = false;
    for (const KindName& k : kKinds)
      if (parts[0] == k.name) {
        e.kind = k.kind;
        known = true;
      }
    bool ok = false;
    e.atMs = parts[1].toLongLong(&ok);
    if (!known || !ok || e.atMs < 0) continue;
    if (e.kind == RecordedEvent::Connect)
      e.bytes = parts.mid(2).join(' ');
    else if (parts.size() > 2)
      e.bytes = QByteArray::fromBase64(parts[2]);
    events << e;
  }
  return events;
}

QList<QList<RecordedEvent>> ByteRecording::connections(const QList<RecordedEvent>& events) {
  QList<QList<RecordedEvent>> out;
  for (const RecordedEvent& e : events) {
    if (e.kind == RecordedEvent::Connect) out.append(QList<RecordedEvent>{});
    // Events ahead of the first connect belong to no connection and are dropped, so each group
    // starts with a connect event.
    if (!out.isEmpty()) out.last() << e;
  }
  return out;
}

// --- recording ------------------------------------------------------------------------

RecordingByteChannel::RecordingByteChannel(std::unique_ptr<platform::ByteChannel> inner, const QString& file,
                                           std::function<QString()> releaseTag)
    : inner_(std::move(inner)), file_(file), releaseTag_(std::move(releaseTag)) {
  file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
  connect(inner_.get(), &platform::ByteChannel::connected, this, [this] {
    record(RecordedEvent::Connected);
    emit connected();
  });
  connect(inner_.get(), &platform::ByteChannel::dataArrived, this, [this](const QByteArray& bytes) {
    // Recorded before it is emitted: if a handler answers at once, its "sent" line then follows
    // the "data" line that caused it.
    record(RecordedEvent::Data, bytes);
    emit dataArrived(bytes);
  });
  connect(inner_.get(), &platform::ByteChannel::closedByPeer, this, [this] {
    record(RecordedEvent::Closed);
    emit closedByPeer();
  });
  connect(inner_.get(), &platform::ByteChannel::ioError, this, [this](const QString& reason) {
    record(RecordedEvent::Error, reason.toUtf8());
    emit ioError(reason);
  });
  connect(inner_.get(), &platform::ByteChannel::securityError, this, &platform::ByteChannel::securityError);
}

RecordingByteChannel::~RecordingByteChannel() = default;

void RecordingByteChannel::record(RecordedEvent::Kind kind, const QByteArray& bytes) {
  if (!file_.isOpen()) return;
  file_.write(ByteRecording::line({kind, platform::Clock::now() - startedAt_, bytes}));
  file_.flush();
}

void RecordingByteChannel::connectTo(const QString& host, quint16 port) {
  // Set before the first record(), so the times restart near 0 with each connection.
  startedAt_ = platform::Clock::now();
  record(RecordedEvent::Connect, host.toUtf8() + ' ' + QByteArray::number(port));
  if (releaseTag_) record(RecordedEvent::Release, releaseTag_().toUtf8());
  inner_->connectTo(host, port);
}

// Records only what the inner channel accepted. Of "7/abc", which has no "|", just "7" is kept;
// without a "/" either, indexOf() gives -1, qMax makes it 0 and no bytes are kept.
bool RecordingByteChannel::write(const QByteArray& bytes) {
  if (!inner_->write(bytes)) return false;
  // The authentication line is the one write without a terminator: only its
  // user id is kept, never the game's password.
  if (!bytes.contains('|'))
    record(RecordedEvent::Player, bytes.left(qMax<qsizetype>(0, bytes.indexOf('/'))));
  else
    record(RecordedEvent::Sent, bytes);
  return true;
}

// --- replay ------------------------------------------------------------------------------

ReplayByteChannel::ReplayByteChannel(const QByteArray& recording)
    : connections_(ByteRecording::connections(ByteRecording::parse(recording))) {}

ReplayByteChannel::~ReplayByteChannel() { cancel(); }

// Looks ahead without using the connection up. events.first() is valid because every group begins
// with its connect event; value() turns a missing port into 0.
bool ReplayByteChannel::nextConnection(Connection* out) const {
  if (connections_.isEmpty()) return false;
  const QList<RecordedEvent>& events = connections_.first();
  const QList<QByteArray> where = events.first().bytes.split(' ');
  *out = Connection{QString::fromUtf8(where.value(0)), quint16(where.value(1).toUInt()), {}, {}, {}};
  for (const RecordedEvent& e : events) {
    if (e.kind == RecordedEvent::Player) out->userid = e.bytes;
    if (e.kind == RecordedEvent::Release) out->release = e.bytes;
    if (e.kind == RecordedEvent::Data) out->received += e.bytes;
  }
  return true;
}

void ReplayByteChannel::cancel() {
  platform::Timers::clear(timer_);
  timer_ = 0;
  current_.clear();
  next_ = 0;
  // A playDue() still on the stack sees the change and leaves the cleared list alone.
  ++generation_;
}

void ReplayByteChannel::connectTo(const QString&, quint16) {
  close();
  if (connections_.isEmpty()) {
    // Posted, so the caller gets the error after connectTo() has returned. Recorded events that
    // are already due are emitted inside the call.
    QTimer::singleShot(0, this, [this] { emit ioError(QStringLiteral("nothing more was recorded")); });
    return;
  }
  current_ = connections_.takeFirst();
  startedAt_ = platform::Clock::now();
  playDue();
}

// With events at 0, 0, 3 and 15 ms, a first call at 0 ms plays two and sets a timer; if that fires
// at 16 ms, the other two play in one run.
void ReplayByteChannel::playDue() {
  timer_ = 0;
  const unsigned generation = generation_;
  // One event after the other, never two timers at once: the order is the recording's.
  while (next_ < current_.size() && current_[next_].atMs <= platform::Clock::now() - startedAt_) {
    // A copy, because a handler may call close(), which clears current_ while e is still in use.
    const RecordedEvent e = current_[next_++];
    play(e);
    // The client closed the connection or opened another while handling it.
    if (generation != generation_) return;
  }
  if (next_ < current_.size()) {
    const qint64 wait = current_[next_].atMs - (platform::Clock::now() - startedAt_);
    // The moment may have passed since the loop looked, hence the lower bound 0. A wait of
    // 3000000000 ms is cut to 2147483647; playDue() then finds nothing due and waits for the rest.
    timer_ = platform::Timers::setTimeout(int(std::clamp<qint64>(wait, 0, INT_MAX)), [this] { playDue(); });
  } else {
    emit played();
  }
}

void ReplayByteChannel::play(const RecordedEvent& e) {
  switch (e.kind) {
    case RecordedEvent::Connected:
      // Set before the signal, so a handler can write its first line at once.
      open_ = true;
      emit connected();
      break;
    case RecordedEvent::Data: emit dataArrived(e.bytes); break;
    case RecordedEvent::Closed:
      open_ = false;
      emit closedByPeer();
      break;
    case RecordedEvent::Error:
      open_ = false;
      emit ioError(QString::fromUtf8(e.bytes));
      break;
    case RecordedEvent::Connect:
    case RecordedEvent::Release:
    case RecordedEvent::Player:
    case RecordedEvent::Sent: break;
  }
}

bool ReplayByteChannel::write(const QByteArray& bytes) {
  if (!open_) return false;
  writes << bytes;
  return true;
}

void ReplayByteChannel::close() {
  cancel();
  open_ = false;
}

}  // namespace net
