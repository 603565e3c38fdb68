#include "FightFraming.h"

#include "NetLog.h"

namespace net {

void FightFraming::append(const QByteArray& bytes) {
  if (!discarding_) {
    ret_.append(bytes);
    return;
  }
  const qsizetype end = bytes.indexOf('\n');
  if (end < 0) return;
  discarding_ = false;
  ret_.append(bytes.constData() + end + 1, bytes.size() - end - 1);
}

QList<QByteArray> FightFraming::takeLines() {
  QList<QByteArray> lines;
  qsizetype start = 0;
  // The text already searched holds no line feed: a long line arriving in many events stays linear.
  qsizetype from = scanned_;
  for (;;) {
    const qsizetype end = ret_.indexOf('\n', from);
    if (end < 0) break;
    // Also when it arrived whole: the bound holds for every line.
    if (end - start <= maxLine_)
      lines.append(ret_.sliced(start, end - start));
    else
      qCWarning(lcFight) << "line longer than" << maxLine_ << "bytes dropped";
    start = from = end + 1;
  }
  // One removal per event, not one per line: many short lines in a big chunk stay linear.
  if (start > 0) ret_.remove(0, start);
  scanned_ = ret_.size();
  if (ret_.size() > maxLine_) {
    qCWarning(lcFight) << "line longer than" << maxLine_ << "bytes dropped";
    clear();
    discarding_ = true;
  }
  return lines;
}

void FightFraming::clear() {
  ret_.clear();
  scanned_ = 0;
  discarding_ = false;
}

int FightFraming::forEachMessage(QByteArrayView line, const MessageFn& fn) {
  qsizetype start = 0;
  for (;;) {
    const qsizetype bar = line.indexOf('|', start);
    if (bar < 0) return 0;  // the text after the last "|" is not a message
    const char* first = line.data() + start;
    const char* last = line.data() + bar;
    start = bar + 1;
    std::optional<Json> message = json::parse(first, last, json::kMessageLimits);
    if (!message) {
      qCDebug(lcFight) << "piece is not JSON or past the parse limits, rest of line dropped, bytes:" << (last - first);
      return 1;
    }
    if (!message->is_object()) continue;
    if (!fn(*message)) return 0;
  }
}

}  // namespace net
