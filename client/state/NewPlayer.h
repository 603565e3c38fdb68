#pragma once
// The road of a new character, from the device identity to its first fight.
// Each flag is set by one screen and cleared by the next on that road (device
// identity, character creation, avatar gallery, world map); sign-in reads them
// to choose where to go.
namespace state {

struct NewPlayer {
  int oncreate = 0;       // 1: the identity was just created, a character must be made before sign-in
  int firstfight = 0;     // 1: the first (tutorial) fight is still to be started after sign-in
  int dochoosephoto = 0;  // 1: the avatar must be chosen right after sign-in
};

}  // namespace state
