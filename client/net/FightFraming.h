#pragma once
// Framing of the fight server's stream: bytes -> lines ("\n"-ended) -> messages
// (JSON objects, each followed by "|").
#include "platform/Json.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>

namespace net {

class FightFraming {
 public:
  // A line longer than this is dropped whole (memory guard against a runaway
  // stream); far beyond any message the server sends. Parsed, a line of small
  // values takes several times its size, and a handler may copy it once more.
  static constexpr qsizetype kMaxLineBytes = 16 * 1024 * 1024;
  explicit FightFraming(qsizetype maxLineBytes = kMaxLineBytes) : maxLine_(maxLineBytes) {}

  // Adds received bytes to the buffer.
  void append(const QByteArray& bytes);
  // Removes every complete line from the buffer and returns them in order,
  // without their line feeds; what follows the last line feed stays.
  QList<QByteArray> takeLines();
  void clear();
  // What has arrived and is not yet a complete line (the buffer `ret`).
  const QByteArray& pending() const { return ret_; }

  // Splits a line at every "|", drops the text after the last one and parses
  // each piece in order, handing each JSON object to fn. Stops at the first
  // piece that is not JSON (or past json::kMessageLimits), or when fn returns false.
  // A piece that is JSON but not an object carries nothing we read and is skipped.
  // Returns the number of pieces that failed to parse (0 or 1).
  using MessageFn = std::function<bool(Json& message)>;
  static int forEachMessage(QByteArrayView line, const MessageFn& fn);

 private:
  QByteArray ret_;
  qsizetype scanned_ = 0;  // bytes of ret_ known to hold no line feed
  qsizetype maxLine_;
  bool discarding_ = false;  // inside an overlong line: drop up to its line feed
};

}  // namespace net
