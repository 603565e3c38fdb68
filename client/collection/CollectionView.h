#pragma once
// The controls the deck editor and the market drive, resolved once after the
// screens are built.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class DisplayObject;
class Screen;
class Screens;
class ScrollPane;
class TextField;
class Button;
}  // namespace platform

namespace collection {

// A filter button and the value it sends (a level as text, or a type).
struct FilterButton {
  platform::Button* button = nullptr;
  QString value;
};

// Lights the button of a row whose value is shown, and only that one.
void lightFilter(const std::vector<FilterButton>& buttons, const QString& value);

// The twelve type filters: "" (all), "head", ... "guild", with their buttons' names.
struct TypeFilter {
  const char* button;
  const char* type;
};
const std::vector<TypeFilter>& typeFilters();
// The twelve slot keys, which are also the names of the slot frames.
const QStringList& equipKeys();

struct DeckEditorView {
  platform::Screen* bag = nullptr;
  platform::Screen* menub = nullptr;
  platform::ScrollPane *myLib = nullptr, *myBag = nullptr;
  std::vector<FilterButton> levels;  // lvlall, lvl1 ... lvl4
  std::vector<FilterButton> types;   // alls ... eguilds
  platform::Button* eguilds = nullptr;
  platform::DisplayObject *nextbag = nullptr, *backbag = nullptr, *exitbtn3 = nullptr;
  QHash<QString, platform::DisplayObject*> allequip;  // slot key -> slot frame

  static DeckEditorView resolve(platform::Screens& screens);
};

struct MarketView {
  platform::Screen* market = nullptr;
  platform::Screen* menub = nullptr;
  platform::ScrollPane *myMLib = nullptr, *myMSold = nullptr, *myMMarket = nullptr;
  std::vector<FilterButton> libLevels;     // lvlall ... lvl4: my library
  std::vector<FilterButton> marketLevels;  // mlvlall ... mlvl4
  std::vector<FilterButton> types;         // alls ... eguilds: the market
  platform::Button* eguilds = nullptr;
  platform::DisplayObject *nextbag = nullptr, *backbag = nullptr, *exitbtn3 = nullptr;
  platform::TextField* gold = nullptr;

  static MarketView resolve(platform::Screens& screens);
};

}  // namespace collection
