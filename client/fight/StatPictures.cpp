/*
 * Turns the code of a stat effect into a picture name through one constant table, built on first
 * use, so that a kind is a stat effect exactly when it has pictures.
 */
#include "StatPictures.h"

#include <QHash>

namespace fight {

namespace {

struct Pair {
  const char* plus;
  const char* minus;
};

const QHash<QString, Pair>& table() {
  static const QHash<QString, Pair> t{
      {"DMG", {"heartminus", "heartminus"}}, {"LIF", {"heartplus", "heartplus"}},
      {"CONS", {"consplus", "consminus"}},   {"INT", {"intplus", "intminus"}},
      {"WIZ", {"wizplus", "wizplus"}},       {"STR", {"strplus", "strminus"}},
      {"DEX", {"dexplus", "dexminus"}},      {"ACTION", {"actionplus", "actionminus"}},
      {"TIME", {"timeplus", "timeminus"}},
  };
  return t;
}

}  // namespace

bool isStatEffect(const QString& kind) { return table().contains(kind); }

QString statPicture(const QString& kind, long long amount) {
  auto it = table().constFind(kind);
  if (it == table().constEnd()) return {};
  // Zero counts as not positive: "CONS" with 0 gives "consminus".
  return QString::fromLatin1(amount > 0 ? it->plus : it->minus);
}

}  // namespace fight
