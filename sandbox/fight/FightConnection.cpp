#include "FightConnection.h"

#include "FightGame.h"
#include "FightReplies.h"

#include <QTcpSocket>
#include <QTimer>

namespace sandbox {
namespace {
constexpr int kMaxUserIdDigits = 18;
constexpr int kAuthTimeoutMs = 15000;
constexpr int kRefusedCloseMs = 500;
}  // namespace

FightConnection::FightConnection(QTcpSocket* socket, Hooks hooks, QObject* parent)
    : QObject(parent), socket_(socket), hooks_(std::move(hooks)) {
  socket_->setParent(this);
  connect(socket_, &QTcpSocket::readyRead, this, &FightConnection::onData);
  connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  QTimer::singleShot(kAuthTimeoutMs, this, [this] {
    if (state_ == State::UserId || state_ == State::Password) drop();
  });
  if (socket_->bytesAvailable() > 0) QTimer::singleShot(0, this, &FightConnection::onData);
}

void FightConnection::drop() {
  state_ = State::Refused;
  buffer_.clear();
  socket_->abort();
  deleteLater();
}

void FightConnection::onData() {
  const QByteArray data = socket_->readAll();
  if (state_ == State::Refused) return;
  buffer_ += data;
  if (state_ == State::UserId || state_ == State::Password) readPassword();
  if (state_ == State::Open) readCommands();
}

// The line has no terminator, so the password is checked as it arrives: one
// wrong character refuses at once, the full length accepts.
void FightConnection::readPassword() {
  if (state_ == State::UserId) {
    const int slash = buffer_.indexOf('/');
    const int digits = slash < 0 ? buffer_.size() : slash;
    for (int i = 0; i < digits; ++i)
      if (buffer_[i] < '0' || buffer_[i] > '9') return answerPassword(false);
    if (digits > kMaxUserIdDigits) return answerPassword(false);
    if (slash < 0) return;
    if (slash == 0) return answerPassword(false);
    seat_ = hooks_.seatOf(buffer_.left(slash).toLongLong());
    buffer_.remove(0, slash + 1);
    if (!seat_.game || seat_.password.size() != kPasswordLength) return answerPassword(false);
    state_ = State::Password;
  }
  const QByteArray expected = seat_.password.toLatin1();
  const int n = std::min<int>(buffer_.size(), kPasswordLength);
  if (buffer_.left(n) != expected.left(n)) return answerPassword(false);
  if (n < kPasswordLength) return;
  buffer_.remove(0, kPasswordLength);
  answerPassword(true);
}

void FightConnection::answerPassword(bool ok) {
  const Json reply{{"rettype", "password"}, {"password", ok ? "ok" : "no"}};
  socket_->write(QByteArray::fromStdString(replies::piece(reply) + "\n"));
  if (ok) {
    state_ = State::Open;
    return;
  }
  state_ = State::Refused;
  buffer_.clear();
  QTimer::singleShot(kRefusedCloseMs, this, [this] { socket_->disconnectFromHost(); });
}

void FightConnection::readCommands() {
  int start = 0;
  for (int bar = buffer_.indexOf('|'); bar >= 0; bar = buffer_.indexOf('|', start)) {
    const QString command = QString::fromUtf8(buffer_.constData() + start, bar - start);
    start = bar + 1;
    if (command.isEmpty()) continue;
    if (hooks_.record) hooks_.record(command);
    if (!seat_.game) continue;
    const std::string line = seat_.game->handle(seat_.seat, command);
    if (!line.empty()) socket_->write(line.data(), qint64(line.size()));
    // A peer that asks and never reads would pile our answers up without end.
    if (socket_->bytesToWrite() > kMaxUnsent) return drop();
  }
  buffer_.remove(0, start);
  if (buffer_.size() > kMaxPending) drop();
}

}  // namespace sandbox
