/*
 * Keeps the channel closed after connectTo until the test calls accept, and refuses writes while
 * it is closed. Accepted writes are stored and announced through wrote; the server-side methods
 * raise the signals a real connection would.
 */
#include "FakeByteChannel.h"

void FakeByteChannel::connectTo(const QString& h, quint16 p) {
  host = h;
  port = p;
  ++connectCalls;
  open_ = false;
}

bool FakeByteChannel::write(const QByteArray& bytes) {
  if (!open_) return false;
  writes.append(bytes);
  emit wrote(bytes);
  return true;
}

// Raises no signal, unlike closeByPeer.
void FakeByteChannel::close() {
  ++closeCalls;
  open_ = false;
}

void FakeByteChannel::accept() {
  open_ = true;
  emit connected();
}

void FakeByteChannel::feed(const QByteArray& bytes) { emit dataArrived(bytes); }

void FakeByteChannel::closeByPeer() {
  open_ = false;
  emit closedByPeer();
}

void FakeByteChannel::fail(const QString& reason) {
  open_ = false;
  emit ioError(reason);
}

void FakeByteChannel::refuseSecurity(const QString& reason) { emit securityError(reason); }
