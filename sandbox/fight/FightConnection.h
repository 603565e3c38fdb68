#pragma once
// One client connection to the fight server: the password line, then
// "|"-terminated commands in any segmentation, answered line by line.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTcpSocket;

namespace sandbox {

class FightGame;

class FightConnection : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPasswordLength = 32;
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
  };

  FightConnection(QTcpSocket* socket, Hooks hooks, QObject* parent = nullptr);
  // Hangs up at once; the game goes on without this seat.
  void drop();

 private:
  enum class State { UserId, Password, Open, Refused };
  void onData();
  void readPassword();
  void readCommands();
  void answerPassword(bool ok);

  QTcpSocket* socket_;
  Hooks hooks_;
  State state_ = State::UserId;
  QByteArray buffer_;
  Seat seat_;
};

}  // namespace sandbox
