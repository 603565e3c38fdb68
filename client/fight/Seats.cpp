/*
 * Converts between server seats and display sides. With pp "P2", seat "P2" becomes "P1" and so
 * side 1; any other pp leaves seats unchanged.
 */
#include "Seats.h"

namespace fight {

QString exchangeSeat(const QString& seat, const QString& pp) {
  if (pp != QLatin1String("P2")) return seat;
  if (seat == QLatin1String("P1")) return QStringLiteral("P2");
  if (seat == QLatin1String("P2")) return QStringLiteral("P1");
  return seat;
}

int sideOf(const QString& seat, const QString& pp) {
  const QString s = exchangeSeat(seat, pp);
  if (s == QLatin1String("P1")) return 1;
  if (s == QLatin1String("P2")) return 2;
  return 0;
}

}  // namespace fight
