/*
 * Cuts the sign-in line, user id and optional password, from the front of a receive buffer and
 * compares passwords. An empty result means more bytes are needed.
 */
#include "SignInLine.h"

namespace sandbox {

qint64 SignInLine::user() const {
  // The digit limit comes before the conversion; 0 means no valid user.
  if (userId.isEmpty() || userId.size() > kMaxUserIdDigits) return 0;
  for (char c : userId)
    if (c < '0' || c > '9') return 0;
  return userId.toLongLong();
}

std::optional<SignInLine> readSignInLine(const QByteArray& buffer, bool whatIsThere) {
  qsizetype end = -1;
  for (qsizetype i = 0; i < buffer.size() && end < 0; ++i)
    if (buffer[i] == '|' || buffer[i] == '\r' || buffer[i] == '\n') end = i;
  qsizetype next = end + 1;
  const qsizetype slash = buffer.indexOf('/');
  const bool hasSlash = slash >= 0 && (end < 0 || slash < end);
  const qsizetype fullLength = slash + 1 + SignInLine::kPasswordLength;
  const bool userIdTooLong = (hasSlash ? slash : buffer.size()) > SignInLine::kMaxUserIdDigits;
  // A terminator exactly at fullLength is left to the normal path, where next already lies behind
  // it, so it is consumed with the line.
  if (hasSlash && !userIdTooLong && buffer.size() >= fullLength && (end < 0 || end > fullLength))
    end = next = fullLength;  // a full-length password: whatever follows is the next command
  else if (end < 0 && (userIdTooLong || whatIsThere))
    end = next = buffer.size();
  if (end < 0) return std::nullopt;
  SignInLine line;
  line.length = next;
  line.userId = buffer.left(hasSlash ? slash : end);
  if (hasSlash) line.password = buffer.mid(slash + 1, end - slash - 1);
  return line;
}

bool sameSecret(QByteArrayView given, QByteArrayView expected) {
  // Differences are collected without stopping early, so the time does not show where the first
  // one is. An empty expected password matches nothing.
  unsigned char difference = given.size() == expected.size() ? 0 : 1;
  for (qsizetype i = 0; i < expected.size(); ++i)
    difference |= static_cast<unsigned char>(expected[i] ^ (i < given.size() ? given[i] : ~expected[i]));
  return difference == 0 && !expected.isEmpty();
}

}  // namespace sandbox
