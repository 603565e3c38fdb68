#pragma once
// The JSON messages of the fight protocol, as seen from one seat.
#include "rules/FightRules.h"

#include <nlohmann/json.hpp>

namespace sandbox {

using Json = nlohmann::ordered_json;

namespace replies {

Json players(const FightRules& rules, const char* rettype);  // "players" or the "OP" base
Json op(const FightRules& rules, int seat);
Json status(const FightRules& rules, int seat);
Json cardList(const char* key, const std::vector<FightCard>& cards);
Json playable(const FightRules& rules, int seat);
Json ontrans(const FightRules& rules, int seat);
Json animation(const FightAnim& a);
// A used card the seat never saw, flown from its opponent's portrait to the target.
Json itemUseAnim(const FightCard& c, const QString& target);
Json cardRecord(const FightCard& c);

// One message followed by its terminator; several make a line.
std::string piece(const Json& message);

}  // namespace replies
}  // namespace sandbox
