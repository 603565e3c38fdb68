#pragma once
// The seam between the fight connection and its socket: bytes in, bytes out.
#include <QByteArray>
#include <QObject>
#include <QString>

namespace platform {

class ByteChannel : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual void connectTo(const QString& host, quint16 port) = 0;
  virtual bool isOpen() const = 0;
  virtual bool write(const QByteArray& bytes) = 0;  // false when not open or the write failed
  virtual void close() = 0;                         // closing by the client raises no signal
 signals:
  void connected();
  void closedByPeer();
  void ioError(const QString& reason);
  void securityError(const QString& reason);
  void dataArrived(const QByteArray& bytes);
};

// The real one, over a TCP socket.
class TcpByteChannel : public ByteChannel {
  Q_OBJECT
 public:
  explicit TcpByteChannel(QObject* parent = nullptr);
  ~TcpByteChannel() override;
  void connectTo(const QString& host, quint16 port) override;
  bool isOpen() const override;
  bool write(const QByteArray& bytes) override;
  void close() override;

 private:
  struct Impl;
  Impl* d;
};

}  // namespace platform
