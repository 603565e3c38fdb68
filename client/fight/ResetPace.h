#pragma once
// Paces the resets that unreadable results replies cause. A server that always
// answers so would otherwise have the client sign in again several times a
// second for ever: the first reset runs at once; one within 30 s of the
// previous waits 1, 2, 4 ... 60 s; after three in a row the reconnect screen
// comes instead, so that its button is the way on.
#include <QtGlobal>
#include <functional>

namespace fight {

class ResetPace {
 public:
  static constexpr int kResetsInARow = 3;

  ResetPace(std::function<void()> reset, std::function<void()> reconnect);
  ~ResetPace();

  // A results reply could not be read.
  void unreadable();
  // One could: the row is over and a reset still waiting is dropped.
  void readable();

  // How long the n-th unreadable reply of a row waits (0 for the first).
  static int waitFor(int inRow);
  int inRow() const { return inRow_; }
  bool waiting() const { return pending_ != 0; }

 private:
  void act();

  std::function<void()> reset_, reconnect_;
  int inRow_ = 0;
  qint64 lastAt_ = 0;
  int pending_ = 0;
};

}  // namespace fight
