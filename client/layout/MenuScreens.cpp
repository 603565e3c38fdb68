// The main menu, the start-up splash, the reconnect screen and the versus wait.
#include "LayoutKit.h"

namespace layout::kit {

ScreenDesign menub() {
  ScreenDesign d;
  d.name = "menub";
  // 1240 wide so that an iPad, which shows 108..1132 of it, still shows the info line the code
  // puts at (130, 100); 768 high to cover an iPad too. The backdrop overflows to fill wider stages.
  // The player's portrait goes to x 510, y 35 to 44, 273 square, by code.
  d.size = QSizeF(1240, 768);
  d.controls.push_back(panel("menubg", QRectF(-80, -20, 1400, 808), "bg:menu"));
  // Header under the info line (130..630 x 100..130).
  d.controls.push_back(panel("headerbg", QRectF(118, 142, 362, 234), "inkpanel"));
  const qreal row[] = {156, 210, 264, 318};
  d.controls.push_back(text("playertxt", QRectF(138, row[0], 110, 42), Text::Name, 26, kGoldText, Left, true));
  d.controls.push_back(text("player", QRectF(248, row[0], 222, 42), QString(), 28, kWhite, Left, true));
  d.controls.push_back(text("xptxt", QRectF(138, row[1], 110, 42), Text::MenuXp, 26, kGoldText, Left, true));
  d.controls.push_back(text("xp", QRectF(248, row[1], 222, 42), QString(), 28, kWhite, Left, true));
  d.controls.push_back(text("leveltxt", QRectF(138, row[2], 110, 42), Text::MenuLevel, 26, kGoldText, Left, true));
  d.controls.push_back(text("level", QRectF(248, row[2], 222, 42), QString(), 28, kWhite, Left, true));
  d.controls.push_back(text("goldtxt", QRectF(138, row[3], 110, 42), Text::Gold, 26, kGoldText, Left, true));
  d.controls.push_back(text("gold", QRectF(248, row[3], 170, 42), QString(), 28, kGoldText, Left, true));
  d.controls.push_back(picture("goldcoin", QRectF(424, row[3] + 4, 34, 34), "coin"));
  d.controls.push_back(button("photobtn", QRectF(530, 328, 233, 56), Text::AvatarButton, 24));
  d.controls.push_back(picture("logo", QRectF(806, 44, 316, 104), "logo"));
  d.controls.push_back(text("tagline", QRectF(806, 158, 316, 40), Text::Tagline, 26, kParchmentText, Center));
  d.controls.push_back(picture("cardfan", QRectF(864, 214, 200, 144), "cardfan"));
  const qreal col[] = {130, 470, 810};
  d.controls.push_back(button("worldbtn", QRectF(col[0], 412, 300, 84), Text::World, 36));
  d.controls.push_back(button("btnversus", QRectF(col[1], 412, 300, 84), Text::Versus, 36));
  d.controls.push_back(button("deckbtn", QRectF(col[2], 412, 300, 84), Text::Deck, 36));
  d.controls.push_back(button("marketbtn", QRectF(col[0], 512, 300, 84), Text::Market, 36));
  d.controls.push_back(button("btnfriends", QRectF(col[1], 512, 300, 84), Text::Friends, 36));
  d.controls.push_back(button("btnguilds", QRectF(col[2], 512, 300, 84), Text::Guilds, 36));
  d.controls.push_back(button("btnforum", QRectF(col[1], 612, 300, 70), Text::Forum, 30));
  return d;
}

ScreenDesign reco() {
  ScreenDesign d;
  d.name = "reco";
  // Lies over whatever is shown: a veil larger than any stage, a box in the middle.
  d.size = QSizeF(1400, 800);
  d.background = "veil";
  // Over the presentation, result and player screens; message boxes still go over it.
  d.z = layers::kReconnect;
  d.controls.push_back(panel("recobg", QRectF(400, 236, 600, 336)));
  d.controls.push_back(picture("recosign", QRectF(650, 258, 100, 100), "lostsignal"));
  d.controls.push_back(
      text("recotxt", QRectF(430, 366, 540, 92), Text::ConnectionImpossible, 36, kInkText, Center, true, true));
  d.controls.push_back(button("recobtn", QRectF(550, 470, 300, 76), Text::Reconnect, 30));
  return d;
}

ScreenDesign pvp() {
  ScreenDesign d;
  d.name = "pvp";
  d.size = QSizeF(1400, 800);
  d.background = "veil";
  d.controls.push_back(panel("pvpbg", QRectF(450, 230, 500, 340)));
  d.controls.push_back(
      text("pvptxt", QRectF(470, 254, 460, 64), Text::WaitForOpponent, 34, kInkText, Center, true, true));
  d.controls.push_back(clip("pvpgear", QRectF(650, 330, 100, 100)));
  d.controls.push_back(button("pvpexit", QRectF(550, 468, 300, 72), Text::Leave, 30));
  return d;
}

ScreenDesign splash() {
  ScreenDesign d;
  d.name = "splash";
  // Designed around its origin, which is put at the stage centre; the download box is placed
  // from the splash's size, so a size of zero keeps that box in the middle.
  d.size = QSizeF(0, 0);
  d.controls.push_back(panel("splashbg", QRectF(-720, -420, 1440, 840), "bg:splash"));
  // The download box covers -340..340 x -140..140: the title stays above it, the loading line below.
  d.controls.push_back(picture("logo", QRectF(-308, -352, 616, 200), "logo"));
  d.controls.push_back(picture("cardfan", QRectF(-162, -128, 324, 234), "cardfan"));
  d.controls.push_back(text("loadtxt", QRectF(-300, 150, 600, 44), Text::Loading, 30, kWhite, Center));
  d.controls.push_back(panel("progresstrack", QRectF(-304, 204, 608, 28), "track"));
  d.controls.push_back(picture("progress", QRectF(-298, 210, 8, 16), "progress"));
  return d;
}

}  // namespace layout::kit
