#pragma once
// The profile of the computer player: a name, a portrait and a deck drawn from
// the catalogue near the human player's level.
#include "fight/FightService.h"

namespace sandbox {

PlayerProfile computerProfile(int level, quint32 seed);

}  // namespace sandbox
