#pragma once
// Hands every message of a received line to the sink: animations first, then
// the handler of its `rettype`, then the change-flag test.
#include "MoveBarrier.h"
#include "platform/Json.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace net {

class FightMessageSink;

class FightDispatcher {
 public:
  explicit FightDispatcher(FightMessageSink* sink = nullptr) : sink_(sink) {}
  void setSink(FightMessageSink* sink) { sink_ = sink; }

  // One line without its line feed (`goResponse`). Without a sink nothing happens.
  void goResponse(QByteArrayView line);
  // One parsed message. Returns false when the sink stopped the dispatch.
  bool dispatch(const Json& message);

  // Ends the handling of the line under way: nothing after the current handler
  // of that line runs (the fight ended). The next line is handled normally.
  void stop() { ++stopCount_; }

  // The keys among "OP", "myready", "myinused", "yourinused", in that order,
  // whose value is 1 (number or text); a list is not a flag.
  static QStringList flagsToRequest(const Json& message);

  void resetTransCache();

  // What was written and received against the player's last move.
  MoveBarrier& moves() { return moves_; }
  // While a handler runs: its message answers a request written before the
  // player's last move, which still waits for its answer.
  bool answersBeforeMove() const { return beforeMove_; }
  const QString& ontranss() const { return ontranss_; }
  const QString& ontranssOld() const { return ontranssOld_; }

 private:
  void runHandler(const std::string& rettype, const Json& message);
  void changeTest(const Json& message);

  FightMessageSink* sink_;
  unsigned stopCount_ = 0;
  QString ontranss_, ontranssOld_;
  MoveBarrier moves_;
  bool beforeMove_ = false;
};

}  // namespace net
