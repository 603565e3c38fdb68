/*
 * Finds the controls of the bag and market screens by path and pairs the filter buttons with the
 * values they select. The two resolve functions join a screen's name to the button names and slot
 * keys listed here, so a name changed in these tables must change in the screens too. lightFilter
 * then works on the resulting pairs.
 */
#include "CollectionView.h"

#include "platform/Button.h"
#include "platform/Screens.h"
#include "platform/ScrollPane.h"
#include "platform/TextField.h"

namespace collection {

namespace {

// The prefix holds all that comes before lvl: "bag." leads to bag.lvlall and bag.lvl1 to bag.lvl4,
// and "market.m" to market.mlvlall and market.mlvl1 to market.mlvl4. The lvlall button carries the
// value 0.
std::vector<FilterButton> levelButtons(platform::Screens& s, const QString& prefix) {
  std::vector<FilterButton> out;
  out.push_back({s.need<platform::Button>(prefix + "lvlall"), "0"});
  for (int level = 1; level <= 4; ++level)
    out.push_back({s.need<platform::Button>(prefix + "lvl" + QString::number(level)), QString::number(level)});
  return out;
}

// Unlike levelButtons, this takes the bare screen name and adds the dot itself: "market" and
// eheads give market.eheads.
std::vector<FilterButton> typeButtons(platform::Screens& s, const QString& screen) {
  std::vector<FilterButton> out;
  for (const TypeFilter& t : typeFilters())
    out.push_back({s.need<platform::Button>(screen + "." + t.button), QString::fromLatin1(t.type)});
  return out;
}

}  // namespace

// Each button is set on or off, so the one lit before goes dark; a value that no button carries
// leaves them all dark.
void lightFilter(const std::vector<FilterButton>& buttons, const QString& value) {
  for (const FilterButton& f : buttons)
    if (f.button) f.button->setSelected(f.value == value);
}

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<TypeFilter>& typeFilters() {
  static const std::vector<TypeFilter> filters{
      {"alls", ""},           {"eheads", "head"},         {"enecks", "neck"},
      {"ebodys", "body"},     {"egauntlets", "gauntlet"}, {"earms", "arm"},
      {"efingers", "finger"}, {"efeets", "feet"},         {"eartefacts", "artefact"},
      {"espells", "spell"},   {"eshields", "shield"},     {"eguilds", "guild"}};
  return filters;
}

// These are slot keys, not filter names: eguild is a slot while eguilds is a filter button, so the
// two lists cannot replace each other.
const QStringList& equipKeys() {
  static const QStringList keys{"eguild", "ehead",     "efeet",     "eneck",     "ebody",     "erarm",
                                "elarm",  "egauntlet", "erfinger1", "erfinger2", "elfinger1", "elfinger2"};
  return keys;
}

DeckEditorView DeckEditorView::resolve(platform::Screens& s) {
  DeckEditorView v;
  v.bag = s.need<platform::Screen>("bag");
  v.menub = s.need<platform::Screen>("menub");
  v.myLib = s.need<platform::ScrollPane>("bag.myLib");
  v.myBag = s.need<platform::ScrollPane>("bag.myBag");
  v.levels = levelButtons(s, "bag.");
  v.types = typeButtons(s, "bag");
  // This button is also in v.types through the type table; the extra pointer reaches it without a
  // search.
  v.eguilds = s.need<platform::Button>("bag.eguilds");
  v.nextbag = s.need<platform::DisplayObject>("bag.nextbag");
  v.backbag = s.need<platform::DisplayObject>("bag.backbag");
  v.exitbtn3 = s.need<platform::DisplayObject>("bag.exitbtn3");
  // A slot that is not found gets no entry in allequip, whereas a filter button that is not found
  // stays in its list as a null pointer.
  for (const QString& key : equipKeys())
    if (platform::DisplayObject* slot = s.need<platform::DisplayObject>("bag." + key)) v.allequip.insert(key, slot);
  return v;
}

MarketView MarketView::resolve(platform::Screens& s) {
  MarketView v;
  v.market = s.need<platform::Screen>("market");
  v.menub = s.need<platform::Screen>("menub");
  v.myMLib = s.need<platform::ScrollPane>("market.myMLib");
  v.myMSold = s.need<platform::ScrollPane>("market.myMSold");
  v.myMMarket = s.need<platform::ScrollPane>("market.myMMarket");
  v.libLevels = levelButtons(s, "market.");
  // The market screen has two rows of level buttons, kept in separate lists so that each can be
  // lit on its own.
  v.marketLevels = levelButtons(s, "market.m");
  v.types = typeButtons(s, "market");
  v.eguilds = s.need<platform::Button>("market.eguilds");
  v.nextbag = s.need<platform::DisplayObject>("market.nextbag");
  v.backbag = s.need<platform::DisplayObject>("market.backbag");
  v.exitbtn3 = s.need<platform::DisplayObject>("market.exitbtn3");
  v.gold = s.need<platform::TextField>("market.gold");
  return v;
}

}  // namespace collection
