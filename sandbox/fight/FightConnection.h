#pragma once
// One client connection to the fight server: the sign-in line, then
// "|"-terminated commands in any segmentation, answered line by line.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QTcpSocket;

namespace sandbox {

class FightGame;
class SignInLimiter;

class FightConnection : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxPending = 64 * 1024;
  static constexpr qint64 kMaxUnsent = 8 * 1024 * 1024;  // answers written and not yet taken by the peer

  struct Seat {
    QPointer<FightGame> game;
    int seat = 0;
    QString password;  // the seat's current one-game password
  };
  struct Hooks {
    std::function<Seat(qint64 userId)> seatOf;  // empty password: no running game
    std::function<void(const QString& command)> record;
    SignInLimiter* limiter = nullptr;
  };
  // A sign-in line that stops short is judged once the peer has been quiet this
  // long, and any line once this long has passed since the connection opened.
  struct SignInTiming {
    int quietMs = 300;
    int deadlineMs = 5000;
  };

  FightConnection(QTcpSocket* socket, Hooks hooks, SignInTiming timing, QObject* parent = nullptr);
  // Hangs up at once; the game goes on without this seat.
  void drop();

 private:
  enum class State { SigningIn, Open, Refused };
  void onData();
  void readSignIn(bool whatIsThere);
  bool accepts(qint64 userId, const QByteArray& password);
  void answerPassword(bool ok);
  void readCommands();

  QTcpSocket* socket_;
  Hooks hooks_;
  State state_ = State::SigningIn;
  QByteArray buffer_;
  Seat seat_;
  QTimer quiet_;
};

}  // namespace sandbox
