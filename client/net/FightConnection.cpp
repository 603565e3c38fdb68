/*
 * Carries the fight's text between a byte channel and the dispatcher. Credentials must be set
 * before the channel connects, since the authentication line is written as soon as it does.
 * Arriving bytes are gathered into lines and dispatched in order, while sent commands are also
 * noted in the dispatcher's moves.
 */
#include "FightConnection.h"

#include "FightCommands.h"
#include "NetLog.h"
#include "platform/ByteChannel.h"

#include <QTimer>

namespace net {

// A null channel means a real TCP one; passing another lets the same code run without a socket.
FightConnection::FightConnection(std::unique_ptr<platform::ByteChannel> channel, QObject* parent)
    : QObject(parent), channel_(channel ? std::move(channel) : std::make_unique<platform::TcpByteChannel>()) {
  using platform::ByteChannel;
  QObject::connect(channel_.get(), &ByteChannel::connected, this, &FightConnection::onConnected);
  QObject::connect(channel_.get(), &ByteChannel::dataArrived, this, &FightConnection::onData);
  QObject::connect(channel_.get(), &ByteChannel::closedByPeer, this, [this] {
    qCDebug(lcFight) << "closed by the server";
    if (onClose) onClose();
  });
  QObject::connect(channel_.get(), &ByteChannel::ioError, this, [this](const QString& reason) {
    qCDebug(lcFight) << "connection error:" << reason;
    if (onError) onError(reason);
  });
  // Only logged: onError is not called for it.
  QObject::connect(channel_.get(), &ByteChannel::securityError, this,
                   [](const QString& reason) { qCDebug(lcFight) << "security error:" << reason; });
}

FightConnection::~FightConnection() = default;

void FightConnection::setCredentials(const QString& userid, const QString& password) {
  userid_ = userid;
  password_ = password;
}

void FightConnection::connect(const QString& host, int port) {
  // Checked before the cast below, which would wrap 65537 to port 1.
  if (port <= 0 || port > 65535) {
    // Reported like any connection failure, on the event loop as a socket would.
    QTimer::singleShot(0, this, [this] {
      if (onError) onError(QStringLiteral("invalid port"));
    });
    return;
  }
  qCDebug(lcFight) << "connecting to" << host << port;
  channel_->connectTo(host, static_cast<quint16>(port));
}

bool FightConnection::isOpen() const { return channel_->isOpen(); }

void FightConnection::close() {
  // Tells a loop still running in onData that its remaining lines are void; they have already left
  // the framing, so clearing it cannot stop them.
  ++closeCount_;
  dispatcher_.stop();
  framing_.clear();
  channel_->close();
}

bool FightConnection::write(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  if (!channel_->write(bytes)) return false;
  // Noted only once the channel has taken the bytes, so a refused write leaves no trace in the
  // moves.
  dispatcher_.moves().written(bytes);
  return true;
}

void FightConnection::onConnected() {
  // Text left over from a connection the server closed mid-line must not join this one's first line.
  framing_.clear();
  dispatcher_.moves().reset();
  qCDebug(lcFight) << "connected, sending the authentication line";
  // Goes straight to the channel, not through write(), so the credentials are not noted as a move.
  channel_->write(FightCommands::authLine(userid_, password_).toUtf8());
}

void FightConnection::onData(const QByteArray& bytes) {
  framing_.append(bytes);
  // A count rather than a test of isOpen(): if the second of five lines closes the connection and
  // opens a new one, the last three are still dropped.
  const unsigned closeCountAtStart = closeCount_;
  const QList<QByteArray> lines = framing_.takeLines();
  for (const QByteArray& line : lines) {
    // The client closed the connection while handling an earlier line (the fight ended).
    if (closeCount_ != closeCountAtStart) break;
    dispatcher_.goResponse(line);
  }
}

}  // namespace net
