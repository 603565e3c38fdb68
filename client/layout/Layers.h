#pragma once
// The drawing order (z-values) of everything the client puts on the stage, for
// the whole client: screens and boxes among the stage's root, lowest first,
// then what lives inside the top layer or inside one screen.

namespace layers {

// Among the screens of the stage's root.
inline constexpr double kScreen = 0;          // the main screens (equal values keep the registry's order)
inline constexpr double kVersus = 350;        // the presentation screen over the fight board
inline constexpr double kResultScreen = 360;  // victory and defeat screens
inline constexpr double kCardPopup = 370;     // the card details popup `pitem`
inline constexpr double kWorldMap = 390;      // the world map, above every screen
inline constexpr double kWorldMapExit = 395;  // its exit button, which does not move with it
inline constexpr double kWelcomeFire = 398;   // the fire of the sign-in, burning round the name
inline constexpr double kWelcome = 400;       // the player's name at sign-in
inline constexpr double kPlayerPopup = 480;   // the player details popup `pdisp`
inline constexpr double kTutorialText = 490;  // the tutorial's lesson text, above the popups it explains
inline constexpr double kTutorialExit = 495;  // the tutorial's exit button
inline constexpr double kBusy = 500;          // the busy indicators `mygear`, `yougear`
inline constexpr double kReconnect = 550;     // the reconnect screen
inline constexpr double kDialog = 600;        // message boxes over every screen

// The stage's top layer lies above every screen.
inline constexpr double kTopLayer = 1000;
// Inside the top layer.
inline constexpr double kFlyingCard = 450;  // cards flying across the board
inline constexpr double kTopDialog = 600;   // a message box over the top layer (the refused game)

// Inside the fight board.
inline constexpr double kStatPicture = 300;  // stat pictures over the board's panes

// Inside the screen the tutorial lies on (the board, the victory screen, the deck editor).
inline constexpr double kTutorial = 400;  // its overlay, over everything the screen holds

}  // namespace layers
