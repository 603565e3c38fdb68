/*
 * Computes each avatar's look from its number alone, and picks an avatar for a look by testing
 * every number against that same formula.
 */
#include "Avatars.h"

#include <vector>

namespace sandbox {

AvatarLook avatarLook(int n) {
  // Numbers outside the gallery are pulled to the nearest end, then counted from 0.
  const int i = qBound(1, n, kAvatarCount) - 1;
  // Avatar 14 gives i = 13: sex 1 + 3 % 2 = 2, race 1 + 1 = 2, variant 13 / 8 = 1.
  return AvatarLook{1 + (i / 4) % 2, 1 + i % 4, i / 8};
}

int avatarFor(int sex, int race, quint32 pick) {
  std::vector<int> matching;
  for (int n = 1; n <= kAvatarCount; ++n)
    if (const AvatarLook look = avatarLook(n); look.sex == sex && look.race == race) matching.push_back(n);
  // The remainder brings any pick within the list, and the emptiness test keeps it from dividing
  // by zero.
  return matching.empty() ? 1 : matching[pick % matching.size()];
}

}  // namespace sandbox
