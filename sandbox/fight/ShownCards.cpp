/*
 * Remembers by card name where a seat last saw each card, and compares that with a spot worked out
 * anew from the rules.
 */
#include "ShownCards.h"

namespace sandbox {

void ShownCards::showList(Place place, const std::vector<FightCard>& cards) {
  // Old entries of this place go first, so cards that have left it are forgotten.
  for (auto it = spots_.begin(); it != spots_.end();) it = it->place == place ? spots_.erase(it) : std::next(it);
  // Uses count as 0 in the hand, just as in spotOf; otherwise an unmoved hand card would not
  // compare equal.
  for (const FightCard& c : cards) spots_.insert(c.name(), Spot{place, place == Place::Hand ? 0 : c.usesLeft});
}

void ShownCards::showCards(const FightRules& rules, int seat, const QStringList& names) {
  for (const QString& name : names) spots_.insert(name, spotOf(rules, seat, name));
}

bool ShownCards::asShown(const FightRules& rules, int seat, const QString& name) const {
  const auto shown = spots_.constFind(name);
  return shown != spots_.constEnd() && *shown == spotOf(rules, seat, name);
}

ShownCards::Spot ShownCards::spotOf(const FightRules& rules, int seat, const QString& name) {
  int holder = 0;
  const std::optional<FightCard> card = rules.findCard(name, &holder);
  if (!card) return {};
  for (const FightCard& c : rules.seat(holder).inPlay)
    if (c.dbid == card->dbid) return Spot{holder == seat ? Place::MyPlay : Place::TheirPlay, c.usesLeft};
  // A card the opponent holds out of play has no visible place.
  return holder == seat ? Spot{Place::Hand, 0} : Spot{};
}

}  // namespace sandbox
