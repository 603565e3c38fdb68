#include "FightConnection.h"

#include "FightGame.h"
#include "FightReplies.h"
#include "SignInLimiter.h"
#include "SignInLine.h"

#include <QTcpSocket>

namespace sandbox {
namespace {
constexpr int kRefusedCloseMs = 500;

// What a wrong line is compared with when there is no password to compare, so
// that an unknown user or a finished game costs the same as a wrong password.
const QByteArray& standInPassword() {
  static const QByteArray text(SignInLine::kPasswordLength, '\x7f');
  return text;
}
}  // namespace

FightConnection::FightConnection(QTcpSocket* socket, Hooks hooks, SignInTiming timing, QObject* parent)
    : QObject(parent), socket_(socket), hooks_(std::move(hooks)) {
  socket_->setParent(this);
  connect(socket_, &QTcpSocket::readyRead, this, &FightConnection::onData);
  connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  quiet_.setSingleShot(true);
  quiet_.setInterval(timing.quietMs);
  connect(&quiet_, &QTimer::timeout, this, [this] { readSignIn(true); });
  QTimer::singleShot(timing.deadlineMs, this, [this] {
    if (state_ != State::SigningIn) return;
    if (buffer_.isEmpty()) return drop();
    readSignIn(true);
  });
  if (socket_->bytesAvailable() > 0) QTimer::singleShot(0, this, &FightConnection::onData);
}

void FightConnection::drop() {
  state_ = State::Refused;
  buffer_.clear();
  quiet_.stop();
  socket_->abort();
  deleteLater();
}

void FightConnection::onData() {
  const QByteArray data = socket_->readAll();
  if (state_ == State::Refused) return;
  buffer_ += data;
  if (state_ == State::SigningIn) readSignIn(false);
  if (state_ == State::Open) readCommands();
}

void FightConnection::readSignIn(bool whatIsThere) {
  const std::optional<SignInLine> line = readSignInLine(buffer_, whatIsThere);
  if (!line) {
    quiet_.start();
    return;
  }
  quiet_.stop();
  buffer_.remove(0, line->length);
  answerPassword(accepts(line->user(), line->password));
}

// Every refusal of a well-formed user id takes the same road: the seat is looked
// up and a full-length password compared whether or not the user or the game
// exists, and a shut-out source or game is told so only after the comparison.
bool FightConnection::accepts(qint64 userId, const QByteArray& password) {
  seat_ = userId > 0 && hooks_.seatOf ? hooks_.seatOf(userId) : Seat{};
  const QByteArray expected = seat_.password.toLatin1();
  const bool known = seat_.game && expected.size() == SignInLine::kPasswordLength;
  const bool same = sameSecret(password, known ? expected : standInPassword());
  const QString source = socket_->peerAddress().toString();
  const qint64 idg = known ? seat_.game->idg() : 0;
  if (hooks_.limiter && hooks_.limiter->shutOut(source, idg)) return false;
  if (known && same) return true;
  if (hooks_.limiter) hooks_.limiter->failed(source, idg);
  return false;
}

void FightConnection::answerPassword(bool ok) {
  const Json reply{{"rettype", "password"}, {"password", ok ? "ok" : "no"}};
  socket_->write(QByteArray::fromStdString(replies::piece(reply) + "\n"));
  if (ok) {
    state_ = State::Open;
    return;
  }
  state_ = State::Refused;
  seat_ = Seat{};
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
