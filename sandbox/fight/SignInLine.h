#pragma once
// The first text on a fight connection: the user id, "/", and the game's
// password, with no terminator after it. It is judged only once it is whole,
// so a refusal never comes earlier for a wrong character than for a right one.
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace sandbox {

struct SignInLine {
  static constexpr int kPasswordLength = 32;
  static constexpr int kMaxUserIdDigits = 18;

  QByteArray userId, password;
  qsizetype length = 0;  // bytes taken from the buffer, a terminator included

  // The user id when it is a plain positive number, else 0.
  qint64 user() const;
};

// The line at the start of the buffer once it is whole: the password has its
// full length, a terminator ("|", "\r", "\n") ends it, or no right line could
// be that long. With `whatIsThere` (the peer has gone quiet) the buffer is the line.
std::optional<SignInLine> readSignInLine(const QByteArray& buffer, bool whatIsThere);

// Equal texts, compared without an early exit: the time taken does not depend
// on where they differ.
bool sameSecret(QByteArrayView given, QByteArrayView expected);

}  // namespace sandbox
