#pragma once
// Where each card stood when one seat was last told of it: in its hand, among
// its cards in play (with the uses it had left), or among its opponent's. A
// move is taken only for a card that still stands as the seat was last told,
// so a move sent twice from a board that had not caught up is made once.
#include "rules/FightRules.h"

#include <QHash>
#include <QString>

namespace sandbox {

class ShownCards {
 public:
  enum class Place { None, Hand, MyPlay, TheirPlay };

  // A list the seat was sent holds every card of its place.
  void showList(Place place, const std::vector<FightCard>& cards);
  // Cards the seat was sent by name (a playable set), as they stand now.
  void showCards(const FightRules& rules, int seat, const QStringList& names);

  // The card stands where, and with the uses left, it was last shown to the seat.
  bool asShown(const FightRules& rules, int seat, const QString& name) const;

 private:
  struct Spot {
    Place place = Place::None;
    int usesLeft = 0;
    bool operator==(const Spot&) const = default;
  };
  static Spot spotOf(const FightRules& rules, int seat, const QString& name);

  QHash<QString, Spot> spots_;
};

}  // namespace sandbox
