#pragma once
// The one fight connection of the client: authenticates on open, cuts the
// received stream into lines and hands each line to the dispatcher.
#include "FightDispatcher.h"
#include "FightFraming.h"
#include "platform/ByteChannel.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace net {

class FightMessageSink;

class FightConnection : public QObject {
  Q_OBJECT
 public:
  // Without a channel, a TCP channel is used.
  explicit FightConnection(std::unique_ptr<platform::ByteChannel> channel = nullptr, QObject* parent = nullptr);
  ~FightConnection() override;

  void setSink(FightMessageSink* sink) { dispatcher_.setSink(sink); }
  // Used for the authentication line of the next connection.
  void setCredentials(const QString& userid, const QString& password);

  void connect(const QString& host, int port);
  bool isOpen() const;
  // Raises no event; nothing more of the line under way is handled.
  void close();
  // UTF-8 text as it is; false when the connection is not open or the write failed.
  bool write(const QString& text);

  // Closed by the server.
  std::function<void()> onClose;
  // Input/output error of the connection.
  std::function<void(const QString& reason)> onError;

  FightDispatcher& dispatcher() { return dispatcher_; }
  FightFraming& framing() { return framing_; }
  platform::ByteChannel& channel() { return *channel_; }

 private:
  void onConnected();
  void onData(const QByteArray& bytes);

  std::unique_ptr<platform::ByteChannel> channel_;
  FightFraming framing_;
  FightDispatcher dispatcher_;
  QString userid_, password_;
  unsigned closeCount_ = 0;
};

}  // namespace net
