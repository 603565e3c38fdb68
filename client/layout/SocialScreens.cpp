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
  // this width keeps it on a 1334 stage once centred.
  d.size = QSizeF(1500, 750);
  d.controls.push_back(heading("friendstxt", QRectF(130, 20, 560, 64), Text::FriendsHeading, 48));
  // The bar stays inside 112..1388, what an iPad shows of this screen at 0.8.
  d.controls.push_back(panel("friendsbar", QRectF(114, 652, 1272, 94), "inkpanel"));
  d.controls.push_back(button("btnfriend", QRectF(128, 664, 220, 68), Text::Friends, 28));
  d.controls.push_back(button("btnfrequest", QRectF(360, 664, 220, 68), Text::Requests, 28));
  // Ranking rows start 20 right of this button's right edge.
  d.controls.push_back(button("btnrank", QRectF(592, 664, 220, 68), Text::Ranking, 28));
  d.controls.push_back(button("btnaddfriend", QRectF(920, 664, 220, 68), Text::AddFriend, 28));
  d.controls.push_back(button("exitfriend", QRectF(1152, 664, 220, 68), Text::Back, 28));
  pageButtons(d, 700);
  return d;
}

ScreenDesign guilds() {
  ScreenDesign d;
  d.name = "guilds";
  // The tree: lord at (btnleave's right edge + 80, 10), masters from x 230, apprentices below them.
  d.size = QSizeF(930, 750);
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
