#include "ByteChannel.h"

#include <QPointer>
#include <QTcpSocket>

namespace platform {

struct TcpByteChannel::Impl {
  QPointer<QTcpSocket> socket;
};

TcpByteChannel::TcpByteChannel(QObject* parent) : ByteChannel(parent), d(new Impl) {}

TcpByteChannel::~TcpByteChannel() {
  if (d->socket) {
    d->socket->disconnect(this);
    delete d->socket;
  }
  delete d;
}

void TcpByteChannel::connectTo(const QString& host, quint16 port) {
  close();
  // One socket per connection, so nothing of an earlier one can reach the new one.
  auto* socket = new QTcpSocket(this);
  d->socket = socket;
  connect(socket, &QTcpSocket::connected, this, &ByteChannel::connected);
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
    const QByteArray bytes = socket->readAll();
    if (!bytes.isEmpty()) emit dataArrived(bytes);
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError) return;  // reported by disconnected
    // After an error the connection is over; only one notice is raised.
    socket->disconnect(this);
    emit ioError(socket->errorString());
  });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    socket->disconnect(this);
    emit closedByPeer();
  });
  socket->connectToHost(host, port);
}

bool TcpByteChannel::isOpen() const { return d->socket && d->socket->state() == QAbstractSocket::ConnectedState; }

bool TcpByteChannel::write(const QByteArray& bytes) {
  if (!isOpen()) return false;
  if (d->socket->write(bytes) != bytes.size()) return false;
  d->socket->flush();
  return true;
}

void TcpByteChannel::close() {
  QTcpSocket* socket = d->socket;
  d->socket = nullptr;
  if (!socket) return;
  socket->disconnect(this);
  // Let what was written go out, then let the socket go.
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  if (socket->state() == QAbstractSocket::ConnectedState)
    socket->disconnectFromHost();
  else
    socket->abort();
  if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

}  // namespace platform
