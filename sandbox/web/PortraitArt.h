#pragma once
// Character portraits and avatars.
#include <QImage>
#include <QString>

namespace sandbox::art {

inline constexpr QSize kPortraitSize{200, 190};
// The fight board shows a portrait at 0.45 x 0.35 of its size, in a 132 px square.
inline constexpr QSize kBoardPortraitSize{294, 378};
inline constexpr int kPortraitCount = 39;

// n 1..39: a face of its own, the same every time.
QImage portrait(int n);
// The same face drawn stretched upwards, so that the board's uneven scale shows it true.
QImage boardPortrait(int n);

}  // namespace sandbox::art
