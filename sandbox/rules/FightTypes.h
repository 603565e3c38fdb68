#pragma once
// Plain data of a running fight: cards, seats, animations, pending transactions.
#include "rules/PlayerProfile.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace sandbox {

inline QString seatName(int seat) { return seat == 2 ? QStringLiteral("P2") : QStringLiteral("P1"); }
inline int otherSeat(int seat) { return seat == 1 ? 2 : 1; }

struct FightCard {
  qint64 dbid = 0;
  int itemId = 0;
  int usesLeft = 0;  // uses left this turn, for a card in play
  QString name() const { return QStringLiteral("I") + QString::number(dbid); }
};

struct FightSeat {
  PlayerProfile profile;
  bool computer = false;
  int life = 30;
  int str = 10, intel = 10, dex = 10, wis = 10, con = 10;
  int actionBase = 3;    // action points each turn starts with
  int actionPoints = 0;  // left this turn
  int clockMs = 0;       // remaining thinking time of the whole game
  int hurryMs = 0;       // remaining time of the current move
  std::vector<FightCard> hand, inPlay, drawPile;
};

// One animation entry as the client receives it.
struct FightAnim {
  int id = 0;
  QString t, d1, d2, d3;
  int iditem = 0;
  int hiddenFrom = 0;  // for "U": the seat whose lists never held the used card, 0 when both saw it
};

// An attack that waits for the defender's answer.
struct FightTransaction {
  int attacker = 1;
  FightCard card;
  QString target;  // a seat or a card name
  bool endTurnAfter = false;
};

// A short text for the players' message list; seat 0 is for both.
struct FightNote {
  int seat = 0;
  QString text;
};

enum class TurnButton { None, Skip, Next, GoSkipNext, WaitNext };
inline const char* buttonName(TurnButton b) {
  switch (b) {
    case TurnButton::Skip: return "skip";
    case TurnButton::Next: return "next";
    case TurnButton::GoSkipNext: return "goskipnext";
    case TurnButton::WaitNext: return "waitnext";
    case TurnButton::None: break;
  }
  return "";
}

// Card name -> target names, in the order the client should see them.
using PlayableSet = std::vector<std::pair<QString, QStringList>>;

// Counters that grow whenever the matching state changes.
struct FightVersions {
  quint64 any = 0;  // anything a refresh should report
  quint64 op = 0;   // players' counters
  quint64 hand[3] = {0, 0, 0};
  quint64 play[3] = {0, 0, 0};
};

}  // namespace sandbox
