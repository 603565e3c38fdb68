#pragma once
// The profile of the computer player: a name, a portrait, figures and a deck
// that grow stronger with its level.
#include "fight/FightService.h"

namespace sandbox {

// level from 1 up: higher levels carry better items and stronger figures.
// An empty name picks one of the computer's own.
PlayerProfile computerProfile(int level, quint32 seed, const QString& name = {});

}  // namespace sandbox
