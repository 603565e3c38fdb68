#pragma once
// The lesson's steps, in order, as data: the screen each lies on, the overlay,
// the spotlights, the text and where it stands, what the step does, and what
// starts the step after it.
#include "text/Trad.h"

#include <optional>
#include <span>

namespace tutorial {

enum class Screen { Fight, Victory, Deck };

// A round spotlight over one of the board's figures.
enum class Circle { None, Life, Actions, OpponentLife };

// A rectangular spotlight.
enum class Spot {
  None,
  HandRow,       // the first row of the hand
  EyeSquare,     // the eye icon of the first card in play
  OpponentName,  // the opponent's name
  InPlayRow,     // the first row of the cards in play
  Library,       // the deck editor's library
  Deck,          // the deck editor's deck
  HeadSlot,      // the head slot of the equipment
};

// Where the top of the lesson text stands on the stage.
enum class Place { Keep, Middle, Low, Top };  // half the stage height, 200 above its bottom, 100 from the top

// What starts the next step.
enum class Next { Click, Wait2000, Wait1000, None };

// What the step does besides drawing.
enum class Act {
  None,
  PlayHand,           // a click to the hand's first card
  CardDetails,        // the details of the first card in play
  PlayerDetails,      // the player's own details
  HideCardDetails,    // the card's details closed, first
  HidePlayerDetails,  // the player details closed, first
  PlayInPlay,         // a click to the first card in play
  LastBlow,           // the same, then the fight part ends
  ToVictory,          // the tutorial moves onto the victory screen, first
  ToDeck,             // the victory screen left for the deck editor, first
  EquipmentPage,      // the deck editor's equipment page
  Leave,              // the lesson ends and the deck editor closes
};

struct Step {
  const char* name;
  Screen screen;
  double opacity;   // the overlay's; negative: the step draws nothing (it ends a part)
  bool newOverlay;  // a fresh overlay replaces the one shown
  Circle circle;
  Spot spot;
  std::optional<Text> text;  // none: the text box shows nothing
  Place place;
  Act act;
  Next next;
};

std::span<const Step> steps();
// The index of a step by its name, or -1.
int stepIndex(const char* name);

}  // namespace tutorial
