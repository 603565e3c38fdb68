// The main menu, the start-up splash, the reconnect screen and the versus wait.
#include "LayoutKit.h"

namespace layout::kit {

ScreenDesign menub() {
  ScreenDesign d;
  d.name = "menub";
  // 768 high so that it covers an iPad stage too; the player's portrait goes to x 510 by code.
  d.size = QSizeF(1334, 768);
  d.background = "menu";
  d.controls.push_back(panel("headerbg", QRectF(170, 44, 320, 254), "inkpanel"));
  d.controls.push_back(rowText("playertxt", QRectF(190, 62, 110, 40), 3, 26, kGoldText, Left, true));
  d.controls.push_back(text("player", QRectF(300, 62, 180, 40), QString(), 28, kWhite, Left, true));
  d.controls.push_back(text("xptxt", QRectF(190, 120, 110, 40), "XP :", 26, kGoldText, Left, true));
  d.controls.push_back(text("xp", QRectF(300, 120, 180, 40), QString(), 28, kWhite, Left, true));
  d.controls.push_back(text("leveltxt", QRectF(190, 178, 110, 40), "Level :", 26, kGoldText, Left, true));
  d.controls.push_back(text("level", QRectF(300, 178, 180, 40), QString(), 28, kWhite, Left, true));
  d.controls.push_back(rowText("goldtxt", QRectF(190, 236, 110, 40), 4, 26, kGoldText, Left, true));
  d.controls.push_back(text("gold", QRectF(300, 236, 130, 40), QString(), 28, kGoldText, Left, true));
  d.controls.push_back(picture("goldcoin", QRectF(436, 240, 34, 34), "coin"));
  d.controls.push_back(picture("logo", QRectF(790, 44, 380, 124), "logo"));
  d.controls.push_back(text("tagline", QRectF(790, 176, 380, 40), "Duel. Collect. Conquer.", 26, kParchmentText, Center));
  d.controls.push_back(button("photobtn", QRectF(530, 320, 233, 56), "Avatar", 24));
  const qreal col[] = {187, 517, 847};
  d.controls.push_back(button("worldbtn", QRectF(col[0], 404, 300, 84), "World", 36));
  d.controls.push_back(button("btnversus", QRectF(col[1], 404, 300, 84), "Versus", 36));
  d.controls.push_back(button("deckbtn", QRectF(col[2], 404, 300, 84), "Deck", 36));
  d.controls.push_back(button("marketbtn", QRectF(col[0], 504, 300, 84), "Market", 36));
  d.controls.push_back(button("btnfriends", QRectF(col[1], 504, 300, 84), "Friends", 36));
  d.controls.push_back(button("btnguilds", QRectF(col[2], 504, 300, 84), "Guilds", 36));
  d.controls.push_back(button("btnforum", QRectF(col[1], 604, 300, 70), "Forum", 30));
  return d;
}

ScreenDesign reco() {
  ScreenDesign d;
  d.name = "reco";
  // Lies over whatever is shown: a veil larger than any stage, a box in the middle.
  d.size = QSizeF(1400, 800);
  d.background = "veil";
  d.controls.push_back(panel("recobg", QRectF(400, 250, 600, 300)));
  d.controls.push_back(rowText("recotxt", QRectF(430, 278, 540, 140), 40, 40, kInkText, Center, true, true));
  d.controls.push_back(button("recobtn", QRectF(550, 444, 300, 76), "Reconnect", 30));
  return d;
}

ScreenDesign pvp() {
  ScreenDesign d;
  d.name = "pvp";
  d.size = QSizeF(1400, 800);
  d.background = "veil";
  d.controls.push_back(panel("pvpbg", QRectF(450, 230, 500, 340)));
  d.controls.push_back(rowText("pvptxt", QRectF(470, 254, 460, 64), 38, 34, kInkText, Center, true, true));
  d.controls.push_back(clip("pvpgear", QRectF(650, 330, 100, 100)));
  d.controls.push_back(button("pvpexit", QRectF(550, 468, 300, 72), "Leave", 30));
  return d;
}

ScreenDesign splash() {
  ScreenDesign d;
  d.name = "splash";
  // Designed around its origin, which is put at the stage centre; the download box is placed
  // from the splash's size, so a size of zero keeps that box in the middle.
  d.size = QSizeF(0, 0);
  d.controls.push_back(panel("splashbg", QRectF(-720, -420, 1440, 840), "bg:splash"));
  d.controls.push_back(picture("logo", QRectF(-400, -250, 800, 260), "logo"));
  d.controls.push_back(text("loadtxt", QRectF(-300, 100, 600, 44), "Preparing the arena...", 30, kWhite, Center));
  d.controls.push_back(panel("progresstrack", QRectF(-304, 160, 608, 28), "track"));
  d.controls.push_back(picture("progress", QRectF(-298, 166, 8, 16), "progress"));
  return d;
}

}  // namespace layout::kit
