#pragma once
// Character portraits and avatars.
#include <QImage>
#include <QString>

namespace sandbox::art {

inline constexpr QSize kPortraitSize{200, 190};
// The fight board shows a portrait at 0.45 x 0.35 of its size, in a 132 px square.
inline constexpr QSize kBoardPortraitSize{294, 378};
// The gallery shows an avatar at 1.3 times its size in a 300 px square.
inline constexpr QSize kAvatarSize{230, 230};

// n 1..39: a face of its own, the same every time.
QImage portrait(int n);
// The same face as portrait(n), as the avatar gallery shows it.
QImage avatar(int n);
// The same face drawn stretched upwards, so that the board's uneven scale shows it true.
QImage boardPortrait(int n);

}  // namespace sandbox::art
