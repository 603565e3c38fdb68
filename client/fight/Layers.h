#pragma once
// Drawing order (z-values) of what the fight adds to the display tree. The two popups
// (player details, card details) keep the places their layouts give them.

namespace fight::layers {

inline constexpr double kStatPicture = 300;   // stat pictures over the board's panes
inline constexpr double kVersus = 350;        // the presentation screen over the board
inline constexpr double kFlyingCard = 450;    // flying cards on the top layer, under the busy indicators
inline constexpr double kResultScreen = 360;  // victory and defeat screens
inline constexpr double kRefusedBox = 600;    // the refused-password message over the reconnect screen

}  // namespace fight::layers
