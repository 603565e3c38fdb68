// The deck editor and the market: both wider than the stage, with two pages slid by code.
#include "LayoutKit.h"

namespace layout::kit {

namespace {

struct Kind12 {
  const char* button;
  Text label;
  const char* icon;
};

const Kind12 kKinds[] = {{"alls", Text::All, "typeall"},
                         {"eheads", Text::Head, "typehead"},
                         {"enecks", Text::Neck, "typeneck"},
                         {"ebodys", Text::Body, "typebody"},
                         {"egauntlets", Text::Gauntlet, "typegauntlet"},
                         {"earms", Text::Arm, "typearm"},
                         {"efingers", Text::Finger, "typefinger"},
                         {"efeets", Text::Feet, "typefeet"},
                         {"eartefacts", Text::Artefact, "typeartefact"},
                         {"espells", Text::Spell, "typespell"},
                         {"eshields", Text::Shield, "typeshield"},
                         {"eguilds", Text::Guild, "typeguild"}};

void levelButtons(ScreenDesign& d, const QString& prefix, qreal x, qreal y, qreal h = 46) {
  d.controls.push_back(button(prefix + "lvlall", QRectF(x, y, 64, h), Text::All, 22));
  for (int i = 1; i <= 4; ++i)
    d.controls.push_back(
        button(prefix + "lvl" + QString::number(i), QRectF(x + 70 * i, y, 64, h), QString::number(i), 24));
}

}  // namespace

ScreenDesign bag() {
  ScreenDesign d;
  d.name = "bag";
  // Page 1 (library, deck) and page 2 (deck, equipment) are the x positions the layout rules
  // compute from this width. On an iPad page 2 moves less, so there everything goes 180 left.
  // 730 high: at 1.01 and 30 up, the wide stages show 35..747 of it, and the portrait the code
  // puts at (1310, 35) stays whole at 1280 x 720 (page 1 shows x 0..1267, page 2 623..1881).
  d.size = QSizeF(1280, 730);
  d.iPadOffset = QPointF(-180, 20);
  levelButtons(d, QString(), 250, 38, 44);
  for (int i = 0; i < 12; ++i)
    d.controls.push_back(
        iconButton(kKinds[i].button, QRectF(250 + 54 * (i % 6), 88 + 52 * (i / 6), 48, 48), kKinds[i].icon));
  d.controls.push_back(pane("myLib", QRectF(250, 194, 420, 550)));
  d.controls.push_back(heading("decktxt", QRectF(690, 150, 300, 38), Text::DeckHeading, 30));
  d.controls.push_back(pane("myBag", QRectF(690, 194, 420, 550)));
  d.controls.push_back(iconButton("exitbtn3", QRectF(996, 40, 60, 60), "ExitBtn"));
  d.controls.push_back(button("nextbag", QRectF(1070, 40, 190, 60), Text::EquipPage, 26));
  d.controls.push_back(hidden(button("backbag", QRectF(1070, 40, 190, 60), Text::LibraryPage, 26)));
  // Over the slots' right column, level with the deck's heading: clear of the deck's drag handle
  // and of the player's portrait, which the code puts at (1310, 35) whatever the stage.
  d.controls.push_back(heading("equiptxt", QRectF(1505, 150, 375, 38), Text::Equipment, 30));
  // The code puts a slot's card at (slot x + 75, slot y), 300 x 70; the first 75 px hold the kind.
  struct Slot {
    const char* key;
    Text label;
    const char* icon;
  };
  // The slot's panel draws its kind's icon and label.
  auto slot = [](const Slot& s, qreal x, qreal y) {
    Control c = panel(s.key, QRectF(x, y, 375, 70), QStringLiteral("equip:") + s.icon);
    c.textRow = int(s.label);
    return c;
  };
  const Slot left[] = {{"ehead", Text::Head, "typehead"}, {"eneck", Text::Neck, "typeneck"},
                       {"ebody", Text::Body, "typebody"}, {"egauntlet", Text::Gauntlets, "typegauntlet"},
                       {"efeet", Text::Feet, "typefeet"}, {"eguild", Text::Guild, "typeguild"}};
  const Slot right[] = {{"erarm", Text::RightArm, "typearm"},          {"elarm", Text::LeftArm, "typearm"},
                        {"erfinger1", Text::RightRing1, "typefinger"}, {"erfinger2", Text::RightRing2, "typefinger"},
                        {"elfinger1", Text::LeftRing1, "typefinger"},  {"elfinger2", Text::LeftRing2, "typefinger"}};
  for (int k = 0; k < 6; ++k) {
    const qreal y = 194 + 92 * k;
    d.controls.push_back(slot(left[k], 1120, y));
    d.controls.push_back(slot(right[k], 1505, y));
  }
  return d;
}

ScreenDesign market() {
  ScreenDesign d;
  d.name = "market";
  // Moved 180 up on a wide stage, so the design shows y 195 to 915 on all of them; page 2 starts at
  // x 1334 (1280 on a 1280-wide stage). On an iPad the content goes up to the middle of the
  // stage, and the exit stays off page 2.
  d.size = QSizeF(1334, 750);
  d.iPadOffset = QPointF(-420, -186);
  // Page 1: my cards and my offers.
  d.controls.push_back(heading("mycardstxt", QRectF(227, 196, 300, 38), Text::MyCards, 30));
  d.controls.push_back(heading("onsaletxt", QRectF(687, 196, 300, 38), Text::OnSale, 30));
  levelButtons(d, QString(), 227, 242);
  d.controls.push_back(pane("myMLib", QRectF(227, 300, 420, 550)));
  d.controls.push_back(pane("myMSold", QRectF(687, 300, 420, 550)));
  // Page 1 shows x 0..1280 on every wide stage.
  d.controls.push_back(iconButton("exitbtn3", QRectF(1200, 196, 60, 60), "ExitBtn"));
  d.controls.push_back(picture("goldcoin", QRectF(1124, 268, 40, 40), "coin"));
  d.controls.push_back(text("gold", QRectF(1168, 262, 110, 50), QString(), 30, kGoldText, Left, true));
  // The paging buttons stay below the sell and purchase boxes, which the code puts at the middle
  // of the stage's height.
  d.controls.push_back(button("nextbag", QRectF(1116, 842, 160, 62), Text::MarketPage, 26));
  // Page 2: the offers of everyone, with their filters.
  d.controls.push_back(hidden(button("backbag", QRectF(1480, 842, 190, 62), Text::MyCardsPage, 26)));
  d.controls.push_back(heading("markettxt", QRectF(1480, 196, 460, 38), Text::MarketHeading, 30));
  levelButtons(d, "m", 1480, 242);
  for (int i = 0; i < 12; ++i)
    d.controls.push_back(
        button(kKinds[i].button, QRectF(1480 + 160 * (i % 3), 310 + 62 * (i / 3), 150, 52), kKinds[i].label, 22));
  d.controls.push_back(heading("offerstxt", QRectF(2080, 256, 420, 38), Text::Offers, 30));
  d.controls.push_back(pane("myMMarket", QRectF(2080, 300, 420, 550)));
  return d;
}

}  // namespace layout::kit
