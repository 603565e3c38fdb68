// The fight board and the screens shown over it or after it.
#include "LayoutKit.h"

namespace layout::kit {

namespace {

// The board's three columns of card panes. The layout rules show the board at 1.02: on a
// 1280-wide stage that leaves 26..1281 of its 1308 in view (14..720 down), less than three
// 420-wide panes side by side, so the panes are drawn at 0.97 (they stay 420 wide in their own
// units, as the lists size them).
constexpr qreal kPaneScale = 0.97;
constexpr qreal kPaneWidth = 420 * kPaneScale;
constexpr qreal kLeft = 30, kMiddle = (1308 - kPaneWidth) / 2, kRight = 1308 - kLeft - kPaneWidth;
constexpr qreal kPaneTop = 204;

Control boardPane(const QString& name, qreal x, qreal y, qreal h) {
  Control c = pane(name, QRectF(x, y, 420, h));
  c.scale = kPaneScale;
  return c;
}

// One player's corner of the board: portrait, name, life, action points and clock.
// Side 1 sits top left; side 2 is its mirror at the top right.
void playerCorner(ScreenDesign& d, int side) {
  const QString n = QString::number(side);
  const bool left = side == 1;
  // x of a span [a, a + w] of the left corner, mirrored for the right one.
  auto X = [left](qreal a, qreal w) { return left ? a : 1308 - a - w; };
  const int far = left ? Left : Right;
  d.controls.push_back(hidden(picture("turn" + n, QRectF(X(28, 148), 16, 148, 148), "turnmarker")));
  d.controls.push_back(panel("pframe" + n, QRectF(X(32, 140), 20, 140, 140), "slot"));
  // The portrait picture fills this at the board's 0.45 x 0.35 when it is 294 x 378.
  d.controls.push_back(area("pimg" + n, QRectF(X(36, 132), 24, 132, 132)));
  d.controls.push_back(text("name" + n, QRectF(X(182, 252), 14, 252, 40), QString(), 30, kGoldText, far, true));
  d.controls.push_back(picture("heart" + n, QRectF(X(182, 38), 58, 38, 38), "heart"));
  d.controls.push_back(text("glif" + n, QRectF(X(224, 80), 56, 80, 42), QString(), 34, kWhite, far, true));
  d.controls.push_back(picture("bolt" + n, QRectF(X(310, 38), 58, 38, 38), "bolt"));
  d.controls.push_back(text("gaction" + n, QRectF(X(352, 80), 56, 80, 42), QString(), 34, kWhite, far, true));
  d.controls.push_back(panel("clock" + n, QRectF(X(182, 150), 100, 150, 40), "clock"));
  d.controls.push_back(
      text("time" + n, QRectF(X(182, 150), 100, 150, 40), QStringLiteral("0:00"), 28, kWhite, Center, true));
}

}  // namespace

ScreenDesign onfight() {
  ScreenDesign d;
  d.name = "onfight";
  // Scaled 1.02 and moved 90 down on a wide stage, this shows (0, 0) to (1308, 735) at 1334 x 750
  // and (26, 14) to (1281, 720) at 1280 x 720: everything stays inside the latter. On an iPad (0.77,
  // moved right) the window is taller and the panes are too, so everything goes 100 down there.
  d.size = QSizeF(1308, 912);
  d.background = "board";
  d.iPadOffset = QPointF(-25, 100);
  playerCorner(d, 1);
  playerCorner(d, 2);
  // The hurry bar and the turn marker slide between the two clocks.
  d.controls.push_back(picture("bluel", QRectF(182, 143, 150, 8), "bluel"));
  d.controls.push_back(picture("greenl", QRectF(257, 148, 28, 30), "greenl"));
  // Middle column: give up, reload, pending transactions, my cards in play.
  d.controls.push_back(button("killme", QRectF(kMiddle + 2, 16, 196, 52), Text::GiveUp, 24));
  d.controls.push_back(button("reloadbtn", QRectF(kMiddle + kPaneWidth - 198, 16, 196, 52), Text::Reload, 24));
  d.controls.push_back(heading("transtxt", QRectF(kMiddle + 4, 72, 400, 26), Text::PendingActions, 20));
  d.controls.push_back(panel("transbg", QRectF(kMiddle - 4, 98, kPaneWidth + 8, 150 * kPaneScale + 8), "inkpanel"));
  d.controls.push_back(boardPane("mySP4", kMiddle, 102, 150));
  d.controls.push_back(hidden(button("okbtn", QRectF(kMiddle + kPaneWidth / 2 - 150, 104, 300, 56), Text::Pass, 28)));
  d.controls.push_back(hidden(button("skipbtn", QRectF(kMiddle + kPaneWidth / 2 - 150, 104, 300, 56), Text::Next, 28)));
  d.controls.push_back(heading("inplaytxt", QRectF(kMiddle + 4, 256, 400, 26), Text::YourCardsInPlay, 20));
  d.controls.push_back(boardPane("mySP2", kMiddle, 284, 420));
  // Left and right columns: my hand, the opponent's cards in play.
  d.controls.push_back(heading("handtxt", QRectF(kLeft + 4, 176, 250, 26), Text::YourHand, 20));
  d.controls.push_back(boardPane("mySP", kLeft, kPaneTop, 530));
  d.controls.push_back(
      heading("oppotxt", QRectF(kRight + kPaneWidth - 254, 176, 250, 26), Text::OpponentsCards, 20, Right));
  d.controls.push_back(boardPane("mySP3", kRight, kPaneTop, 530));
  return d;
}

ScreenDesign pdisp() {
  ScreenDesign d;
  d.name = "pdisp";
  // Over the menu, the deck editor, the friends and guild screens and the fight board.
  d.z = layers::kPlayerPopup;
  // 912 wide: at 0.75 from x 170 an iPad shows it centred (170..854 of 1024).
  d.size = QSizeF(912, 620);
  // A modal popup: the veil dims all the window shows around it and keeps presses off what is below.
  d.background = "veil";
  d.controls.push_back(panel("pdispbg", QRectF(0, 0, 912, 620)));
  // The portrait is put at (50, 150), scale 1.5, by code: 50..365 x 150..465.
  d.controls.push_back(text("nameg", QRectF(396, 28, 420, 56), QString(), 44, kRedBrown, Left, true));
  d.controls.push_back(text("race", QRectF(396, 88, 480, 40), QString(), 28, kInkText));
  d.controls.push_back(text("leveltxt", QRectF(396, 136, 150, 40), Text::Level, 28, kInkText, Left, true));
  d.controls.push_back(text("level", QRectF(546, 136, 120, 40), QString(), 30, kRedBrown, Left, true));
  d.controls.push_back(text("basetxt", QRectF(636, 188, 110, 32), Text::Base, 22, kInkText, Center, true));
  d.controls.push_back(text("nowtxt", QRectF(756, 188, 110, 32), Text::Now, 22, kInkText, Center, true));
  struct Row {
    const char* icon;
    Text label;
    const char* base;
    const char* now;
  };
  const Row rows[] = {
      {"icostr", Text::Strength, "str", "gstr"},          {"icoint", Text::Intelligence, "pint", "pgint"},
      {"icodex", Text::Dexterity, "dex", "gdex"},         {"icowis", Text::Wisdom, "wis", "gwiz"},
      {"icoaction", Text::Action, "paction", "pgaction"}, {"icocons", Text::Constitution, "pcons", "pgcons"}};
  for (int k = 0; k < 6; ++k) {
    const qreal y = 224 + 50 * k;
    const QString base = rows[k].base;
    d.controls.push_back(picture(base + "ico", QRectF(396, y + 2, 40, 40), rows[k].icon));
    d.controls.push_back(text(base + "txt", QRectF(446, y, 190, 44), rows[k].label, 28, kInkText));
    d.controls.push_back(text(base, QRectF(636, y, 110, 44), QString(), 28, kInkText, Center));
    d.controls.push_back(text(rows[k].now, QRectF(756, y, 110, 44), QString(), 30, kRedBrown, Center, true));
  }
  d.controls.push_back(iconButton("exitbtn", QRectF(838, 14, 60, 60), "ExitBtn"));
  d.controls.push_back(button("btnaddfriend", QRectF(50, 520, 315, 70), Text::AddFriend, 28));
  return d;
}

ScreenDesign pitem() {
  ScreenDesign d;
  d.name = "pitem";
  // Over every screen that opens it (deck editor, market, guilds, the victory screen's rewards).
  d.z = layers::kCardPopup;
  // Shown at 1.25 x 1.2 from its top-left corner, centred: this still fits an iPad.
  d.size = QSizeF(680, 470);
  d.controls.push_back(panel("pitembg", QRectF(0, 0, 680, 470)));
  d.controls.push_back(panel("pimgframe", QRectF(16, 16, 238, 278), "slot"));
  d.controls.push_back(area("pimg", QRectF(20, 20, 230, 270)));
  d.controls.push_back(text("nameg", QRectF(270, 18, 390, 50), QString(), 38, kRedBrown, Left, true));
  d.controls.push_back(text("typeg", QRectF(270, 70, 390, 34), QString(), 26, kInkText));
  d.controls.push_back(text("leveltxt", QRectF(270, 114, 140, 36), Text::Level, 26, kInkText, Left, true));
  d.controls.push_back(text("levelg", QRectF(410, 114, 240, 36), QString(), 28, kRedBrown, Left, true));
  d.controls.push_back(text("actiontxt", QRectF(270, 154, 140, 36), Text::Action, 26, kInkText, Left, true));
  d.controls.push_back(text("actiong", QRectF(410, 154, 240, 36), QString(), 28, kRedBrown, Left, true));
  d.controls.push_back(text("nbusetxt", QRectF(270, 194, 140, 36), Text::Uses, 26, kInkText, Left, true));
  d.controls.push_back(text("nbuseg", QRectF(410, 194, 240, 36), QString(), 28, kRedBrown, Left, true));
  d.controls.push_back(text("optg", QRectF(270, 240, 390, 44), QString(), 26, 0x7A1A10, Left, true, true));
  d.controls.push_back(text("descg", QRectF(20, 300, 640, 160), QString(), 40, kInkText, Left, false, true));
  // The card back must stay the last child: showing the popup leaves the last child as it is.
  d.controls.push_back(hidden(picture("bcard", QRectF(0, 0, 680, 470), "bcard")));
  return d;
}

ScreenDesign versus() {
  ScreenDesign d;
  d.name = "versus";
  d.size = QSizeF(1400, 800);
  d.background = "versus";
  d.controls.push_back(panel("vsband", QRectF(0, 250, 1400, 280), "banner"));
  d.controls.push_back(area("pimg1", QRectF(290, 285, 210, 210)));
  d.controls.push_back(picture("vsseal", QRectF(590, 280, 220, 220), "VS"));
  d.controls.push_back(area("pimg2", QRectF(900, 285, 210, 210)));
  d.controls.push_back(heading("vstitle", QRectF(400, 150, 600, 70), Text::Duel, 60, Center));
  d.controls.push_back(text("vshint", QRectF(400, 590, 600, 50), Text::TapToBegin, 32, kWhite, Center));
  return d;
}

ScreenDesign victory() {
  ScreenDesign d;
  d.name = "victory";
  d.size = QSizeF(1400, 800);
  d.background = "victory";
  d.controls.push_back(picture("laurel", QRectF(570, 60, 260, 260), "laurel"));
  d.controls.push_back(heading("victorytxt", QRectF(400, 320, 600, 96), Text::Victory, 84, Center));
  d.controls.push_back(text("vgold", QRectF(450, 424, 500, 56), QString(), 44, kGoldText, Center, true));
  d.controls.push_back(text("vxp", QRectF(450, 484, 500, 56), QString(), 44, kWhite, Center, true));
  // Below the won card's popup (it reaches 682 of this design on a phone and on an iPad): the player
  // may leave while a card is shown.
  d.controls.push_back(button("victory", QRectF(550, 690, 300, 70), Text::Continue, 32));
  return d;
}

ScreenDesign loose() {
  ScreenDesign d;
  d.name = "loose";
  d.size = QSizeF(1400, 800);
  d.background = "defeat";
  d.controls.push_back(picture("brokensword", QRectF(570, 60, 260, 260), "brokensword"));
  d.controls.push_back(text("loosetxt", QRectF(400, 320, 600, 96), Text::Defeat, 84, 0xFF6A5A, Center, true));
  d.controls.push_back(text("vxp", QRectF(450, 444, 500, 60), QString(), 44, kWhite, Center, true));
  d.controls.push_back(button("loose", QRectF(550, 580, 300, 80), Text::Continue, 32));
  return d;
}

}  // namespace layout::kit
