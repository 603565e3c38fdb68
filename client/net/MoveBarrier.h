#pragma once
// Tells the replies that were asked for before the player's last move from
// those asked for after it. The fight server answers the requests of one kind
// in the order they were written, one message each, and a move gets no answer
// of its own; so counting, per kind, the requests written and the replies
// received says whether a reply was written before the move. Such a reply
// shows the board as it was before the move: it must not undo what the press
// did (an empty pending pane, a grey hand, a turning gear). The first reply to
// a request written after the move ends the wait.
#include <QByteArrayView>
#include <map>
#include <string>
#include <string_view>

namespace net {

class MoveBarrier {
 public:
  // Commands that get no answer of their own: the player's moves.
  static bool isMove(std::string_view command);

  // Everything written on the connection, one or more "|"-ended commands
  // (the authentication line, without one, counts for nothing).
  void written(QByteArrayView text);
  // A message of this rettype arrived. True while it answers a request written
  // before the last move and that move still waits for its answer.
  bool received(std::string_view rettype);

  bool waiting() const { return waiting_; }
  // A request of this kind has been written since the move (its answer will be fresh).
  bool askedSinceMove(std::string_view kind) const;
  // A new connection: nothing written, nothing awaited.
  void reset();

 private:
  static std::string kindOf(std::string_view rettype);

  std::map<std::string, unsigned long long, std::less<>> written_, received_, atMove_;
  bool waiting_ = false;
};

}  // namespace net
