#pragma once
// A byte channel with nobody behind it: it opens at once, takes every write,
// and the fuzz target raises its data events.
#include "platform/ByteChannel.h"

class FuzzChannel : public platform::ByteChannel {
 public:
  void connectTo(const QString&, quint16) override {
    open_ = true;
    emit connected();
  }
  bool isOpen() const override { return open_; }
  bool write(const QByteArray& bytes) override { return open_ && !bytes.isEmpty(); }
  void close() override { open_ = false; }

 private:
  bool open_ = false;
};
