/*
 * Matches replies to requests by counting both per kind. written() raises the request counts and
 * copies them to atMove_ at each move; received() compares its running number with that copy. The
 * counts run for the whole connection, so both methods must see all its traffic, with reset()
 * before the next one.
 */
#include "MoveBarrier.h"

namespace net {

namespace {
// The commands the fight server answers with nothing.
constexpr std::string_view kMoves[] = {"useitem", "trydblclk", "killme", "passer", "next", "goskipnext", "waitnext"};

unsigned long long countOf(const std::map<std::string, unsigned long long, std::less<>>& counts,
                           std::string_view kind) {
  const auto it = counts.find(kind);
  return it == counts.end() ? 0 : it->second;
}
}  // namespace

bool MoveBarrier::isMove(std::string_view command) {
  for (std::string_view move : kMoves)
    if (command == move) return true;
  return false;
}

std::string MoveBarrier::kindOf(std::string_view rettype) {
  // "players" is answered as "players" or as "VS".
  return rettype == "VS" ? std::string("players") : std::string(rettype);
}

void MoveBarrier::written(QByteArrayView text) {
  qsizetype start = 0;
  for (qsizetype end = text.indexOf('|'); end >= 0; start = end + 1, end = text.indexOf('|', start)) {
    const QByteArrayView command = text.sliced(start, end - start);
    const qsizetype slash = command.indexOf('/');
    const QByteArrayView name = slash < 0 ? command : command.first(slash);
    const std::string_view kind(name.data(), size_t(name.size()));
    if (isMove(kind)) {
      // What was asked so far is answered before the move is.
      atMove_ = written_;
      waiting_ = true;
    } else if (!kind.empty()) {
      ++written_[std::string(kind)];
    }
  }
}

bool MoveBarrier::received(std::string_view rettype) {
  const std::string kind = kindOf(rettype);
  const unsigned long long n = ++received_[kind];
  // A reply of a kind never requested says nothing about the move, so it neither counts as old nor
  // ends the wait.
  if (!waiting_ || countOf(written_, kind) == 0) return false;
  // After "OP|OP|next|OP|" atMove_ holds 2 for "OP": replies 1 and 2 are old, reply 3 ends the
  // wait.
  if (n <= countOf(atMove_, kind)) return true;
  waiting_ = false;
  return false;
}

bool MoveBarrier::askedSinceMove(std::string_view kind) const {
  return countOf(written_, kind) > countOf(atMove_, kind);
}

void MoveBarrier::reset() {
  written_.clear();
  received_.clear();
  atMove_.clear();
  waiting_ = false;
}

}  // namespace net
