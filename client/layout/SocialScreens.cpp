// Friends and guilds; both also host a ranking whose rows the code lays out beside `btnrank`.
#include "LayoutKit.h"

namespace layout::kit {

namespace {

void pageButtons(ScreenDesign& d, qreal x) {
  d.controls.push_back(hidden(iconButton("ranktop", QRectF(x, 120, 64, 64), "pagetop")));
  d.controls.push_back(hidden(iconButton("rankup", QRectF(x, 200, 64, 64), "pageup")));
  d.controls.push_back(hidden(iconButton("rankdown", QRectF(x, 280, 64, 64), "pagedown")));
  d.controls.push_back(hidden(iconButton("rankbottom", QRectF(x, 360, 64, 64), "pagebottom")));
}

}  // namespace

ScreenDesign friends() {
  ScreenDesign d;
  d.name = "friends";
  // The code's grid of portraits runs from x 100 to 1405 (seven to a row from y 100 on):
  // this width keeps it on a 1334 stage once centred. 720 high, centred: a 1280 x 720 stage shows
  // it all, the ranking's six rows (y 10..655) and the bar below them.
  d.size = QSizeF(1500, 720);
  d.controls.push_back(heading("friendstxt", QRectF(130, 20, 560, 64), Text::FriendsHeading, 48));
  // The bar stays inside 112..1388, what an iPad shows of this screen at 0.8.
  d.controls.push_back(panel("friendsbar", QRectF(114, 658, 1272, 60), "inkpanel"));
  d.controls.push_back(button("btnfriend", QRectF(128, 664, 220, 48), Text::Friends, 26));
  d.controls.push_back(button("btnfrequest", QRectF(360, 664, 220, 48), Text::Requests, 26));
  // Ranking rows start 20 right of this button's right edge.
  d.controls.push_back(button("btnrank", QRectF(592, 664, 220, 48), Text::Ranking, 26));
  d.controls.push_back(button("btnaddfriend", QRectF(920, 664, 220, 48), Text::AddFriend, 26));
  d.controls.push_back(button("exitfriend", QRectF(1152, 664, 220, 48), Text::Back, 26));
  pageButtons(d, 700);
  return d;
}

ScreenDesign guilds() {
  ScreenDesign d;
  d.name = "guilds";
  // The tree: lord at (btnleave's right edge + 80, 10), masters from x 230, apprentices below them
  // (down to y 722). 724 high, centred: a 1280 x 720 stage shows 2..722 of it.
  d.size = QSizeF(930, 724);
  d.controls.push_back(picture("guildcrest", QRectF(44, 22, 140, 140), "guildcrest"));
  d.controls.push_back(button("btncreate", QRectF(14, 180, 200, 62), Text::Create, 28));
  d.controls.push_back(button("btnadd", QRectF(14, 256, 200, 62), Text::Invite, 28));
  d.controls.push_back(button("btnleave", QRectF(14, 332, 200, 62), Text::Leave, 28));
  d.controls.push_back(button("btnrank", QRectF(14, 408, 200, 62), Text::Ranking, 28));
  d.controls.push_back(button("btnexitguilds", QRectF(14, 560, 200, 62), Text::Back, 28));
  d.controls.push_back(text("glname", QRectF(494, 100, 420, 50), QString(), 36, kGoldText, Left, true));
  pageButtons(d, 760);
  return d;
}

}  // namespace layout::kit
