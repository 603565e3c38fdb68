#pragma once
// The 39 avatars of the gallery: which sex and race each one shows.
#include <QtGlobal>

namespace sandbox {

inline constexpr int kAvatarCount = 39;

struct AvatarLook {
  int sex = 1;      // 1 man, 2 woman (the creation screen's values)
  int race = 1;     // 1 human, 2 elf, 3 dwarf, 4 hobbit
  int variant = 0;  // 0.. : the how-manieth avatar of that sex and race
};

// n 1..39; the gallery cycles through the races, then the sexes, so neighbours differ.
AvatarLook avatarLook(int n);
// One of the avatars that show this sex and race, chosen by pick; 1 when none does.
int avatarFor(int sex, int race, quint32 pick);

}  // namespace sandbox
