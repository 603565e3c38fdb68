#pragma once
// A byte channel that stands for a slow network in front of another one: each
// direction is delayed by `delay` ± `jitter` ms, in order (a chunk never
// overtakes the one before it), as over one TCP connection.
#include "platform/ByteChannel.h"

#include <QRandomGenerator>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

class DelayingByteChannel : public platform::ByteChannel {
  Q_OBJECT
 public:
  DelayingByteChannel(std::unique_ptr<platform::ByteChannel> inner, int delayMs, int jitterMs = 0, quint32 seed = 1);
  ~DelayingByteChannel() override;

  void connectTo(const QString& host, quint16 port) override;
  bool isOpen() const override { return open_; }
  bool write(const QByteArray& bytes) override;
  void close() override;

  platform::ByteChannel& inner() { return *inner_; }

 private:
  // One direction: what is on its way, each to run at its time, in order.
  class Line {
   public:
    explicit Line(QObject* owner);
    void push(qint64 dueMs, std::function<void()> arrive);
    void clear();

   private:
    void arm();
    QTimer timer_;
    std::deque<std::pair<qint64, std::function<void()>>> queue_;
    qint64 lastDue_ = 0;
  };

  qint64 dueFromNow();
  void incoming(std::function<void()> arrive);
  void outgoing(std::function<void()> leave);

  std::unique_ptr<platform::ByteChannel> inner_;
  int delay_, jitter_;
  QRandomGenerator random_;
  Line out_, in_;
  bool open_ = false;
  // Bumped by a new connection: what was on its way out goes no further.
  unsigned connection_ = 0;
  // Closed by this side: nothing comes in until the next connection.
  bool closed_ = false;
};
