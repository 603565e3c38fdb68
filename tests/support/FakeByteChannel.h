#pragma once
// A ByteChannel double: records what the client writes and lets a test play
// the server (open the connection, feed bytes, close it, raise errors).
#include "platform/ByteChannel.h"

#include <QByteArray>
#include <QList>
#include <QString>

class FakeByteChannel : public platform::ByteChannel {
  Q_OBJECT
 public:
  using platform::ByteChannel::ByteChannel;

  void connectTo(const QString& host, quint16 port) override;
  bool isOpen() const override { return open_; }
  bool write(const QByteArray& bytes) override;
  void close() override;

  // The server's side.
  void accept();                       // opens and raises connected
  void feed(const QByteArray& bytes);  // raises dataArrived
  void closeByPeer();                  // closes and raises closedByPeer
  void fail(const QString& reason);    // closes and raises ioError
  void refuseSecurity(const QString& reason);

  // Every write in order, and all of them joined: what the server received.
  QList<QByteArray> writes;
  QByteArray written() const { return writes.join(); }
  void clearWrites() { writes.clear(); }

  QString host;
  quint16 port = 0;
  int connectCalls = 0;
  int closeCalls = 0;

 signals:
  // The client wrote these bytes (the server received them).
  void wrote(const QByteArray& bytes);

 private:
  bool open_ = false;
};
