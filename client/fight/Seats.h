#pragma once
// Seats ("P1", "P2") as the fight server names them, and the display sides of
// the board: side 1 is always the player, side 2 the opponent.
#include <QString>

namespace fight {

// A player in seat 2 exchanges "P1" and "P2"; anything else is returned as it is.
QString exchangeSeat(const QString& seat, const QString& pp);
// 1 or 2 after the exchange; 0 for a value that is not a seat.
int sideOf(const QString& seat, const QString& pp);

}  // namespace fight
