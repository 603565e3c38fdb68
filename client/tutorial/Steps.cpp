/*
 * Keeps the lesson as a constant table, handed out whole or searched by name. Row order is running
 * order: Tuto::run takes an index and goes on to index + 1, so moving a row changes the lesson.
 */
#include "Steps.h"

#include <cstring>

namespace tutorial {

namespace {

// Rows lean on the ones before them. Place::Keep leaves the text where an earlier row put it, and
// a row without text empties the box, which is why Tuto26 names the lesson of Tuto25 again. An
// opacity of 0 still draws, clearing the old spotlights under a transparent overlay, while -1
// skips drawing altogether. The last row needs Next::None, as no row follows it.
constexpr Step kSteps[] = {
    {"Tuto11", Screen::Fight, 0.9, true, Circle::None, Spot::None, Text::LessonWelcome, Place::Middle, Act::None,
     Next::Click},
    {"Tuto15", Screen::Fight, 0.9, false, Circle::Life, Spot::None, Text::LessonLifePoints, Place::Keep, Act::None,
     Next::Click},
    {"Tuto17", Screen::Fight, 0.9, false, Circle::Actions, Spot::None, Text::LessonActionPoints, Place::Keep, Act::None,
     Next::Click},
    {"Tuto18", Screen::Fight, 0.9, false, Circle::None, Spot::None, Text::LessonCardCost, Place::Keep, Act::None,
     Next::Click},
    {"Tuto19", Screen::Fight, 0.9, false, Circle::None, Spot::HandRow, Text::LessonFireball, Place::Keep, Act::None,
     Next::Click},
    {"Tuto20", Screen::Fight, 0.1, false, Circle::None, Spot::None, std::nullopt, Place::Keep, Act::PlayHand,
     Next::Wait2000},
    {"Tuto21", Screen::Fight, 0.7, false, Circle::OpponentLife, Spot::None, Text::LessonOpponentLoss, Place::Keep,
     Act::None, Next::Click},
    {"Tuto25", Screen::Fight, 0.7, false, Circle::OpponentLife, Spot::EyeSquare, Text::LessonEyeIcon, Place::Low,
     Act::None, Next::Click},
    {"Tuto26", Screen::Fight, 0.7, false, Circle::OpponentLife, Spot::None, Text::LessonEyeIcon, Place::Keep,
     Act::CardDetails, Next::Click},
    {"Tuto28", Screen::Fight, 0.7, false, Circle::None, Spot::OpponentName, Text::LessonPlayerDetails, Place::Keep,
     Act::HideCardDetails, Next::Click},
    {"Tuto29", Screen::Fight, 0.7, false, Circle::None, Spot::None, std::nullopt, Place::Keep, Act::PlayerDetails,
     Next::Click},
    {"Tuto31", Screen::Fight, 0.7, false, Circle::None, Spot::InPlayRow, Text::LessonDagger, Place::Keep,
     Act::HidePlayerDetails, Next::Click},
    {"Tuto32", Screen::Fight, 0, false, Circle::None, Spot::None, std::nullopt, Place::Keep, Act::PlayInPlay,
     Next::Wait2000},
    {"Tuto33", Screen::Fight, 0.7, false, Circle::None, Spot::InPlayRow, Text::LessonDaggerAgain, Place::Keep,
     Act::None, Next::Click},
    {"Tuto40", Screen::Fight, -1, false, Circle::None, Spot::None, std::nullopt, Place::Keep, Act::LastBlow,
     Next::Wait1000},
    {"Tuto45", Screen::Victory, 0.9, true, Circle::None, Spot::None, Text::LessonRewards, Place::Top, Act::ToVictory,
     Next::Click},
    {"Tuto50", Screen::Deck, 0.9, true, Circle::None, Spot::None, Text::LessonDeckAndEquipment, Place::Top, Act::ToDeck,
     Next::Click},
    {"Tuto51", Screen::Deck, 0.9, false, Circle::None, Spot::Library, Text::LessonLibrary, Place::Keep, Act::None,
     Next::Click},
    {"Tuto52", Screen::Deck, 0.9, true, Circle::None, Spot::Deck, Text::LessonDeck, Place::Keep, Act::None,
     Next::Click},
    {"Tuto53", Screen::Deck, 0.9, false, Circle::None, Spot::None, Text::LessonMovingCards, Place::Keep, Act::None,
     Next::Click},
    {"Tuto535", Screen::Deck, 0.1, false, Circle::None, Spot::None, std::nullopt, Place::Keep, Act::EquipmentPage,
     Next::Wait1000},
    {"Tuto54", Screen::Deck, 0.8, false, Circle::None, Spot::HeadSlot, Text::LessonEquipIcon, Place::Keep, Act::None,
     Next::Click},
    {"Tuto55", Screen::Deck, 0.8, false, Circle::None, Spot::HeadSlot, Text::LessonClosing, Place::Keep, Act::None,
     Next::Click},
    {"Tuto60", Screen::Deck, -1, false, Circle::None, Spot::None, std::nullopt, Place::Keep, Act::Leave, Next::None},
};

}  // namespace

// A view of the static table, not a copy, so it stays valid for the whole run of the program.
std::span<const Step> steps() { return kSteps; }

// Compares characters, not pointers, so a name built at run time is found too. The whole name must
// match: "Tuto53" gives 19 and "Tuto535" gives 20. The name must not be null, since strcmp reads
// it.
int stepIndex(const char* name) {
  for (size_t i = 0; i < std::size(kSteps); ++i)
    if (std::strcmp(kSteps[i].name, name) == 0) return int(i);
  // Tuto::run ignores a negative index, so passing this on starts nothing.
  return -1;
}

}  // namespace tutorial
