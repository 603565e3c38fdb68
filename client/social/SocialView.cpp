/*
 * Looks up the controls the social code drives, by the dotted path of screen and control, and
 * gathers the pointers in one SocialView. The view owns nothing: copies of it, or of a part such
 * as the one WaitingScreen keeps, point at the same controls. The type asked for decides what
 * callers can do with a control, for instance read the text of the level field.
 */
#include "SocialView.h"

#include "platform/Picture.h"
#include "platform/Screens.h"
#include "platform/TextField.h"

namespace social {

namespace {
PageButtons pageButtons(platform::Screens& s, const QString& screen) {
  PageButtons b{};
  // The order must match the page list in Rankings::wire, which pairs buttons and pages by index:
  // for "friends", index 1 gives "friends.rankup", the Up button.
  const char* names[] = {"ranktop", "rankup", "rankdown", "rankbottom"};
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = s.need<platform::DisplayObject>(screen + "." + names[i]);
  return b;
}
}  // namespace

SocialView SocialView::resolve(platform::Screens& s) {
  SocialView v;
  // A reference into v, so what is set through it is part of the view returned.
  FriendsView& f = v.friends;
  f.friends = s.need<platform::Screen>("friends");
  f.btnfriend = s.need<platform::DisplayObject>("friends.btnfriend");
  f.btnfrequest = s.need<platform::DisplayObject>("friends.btnfrequest");
  f.btnaddfriend = s.need<platform::DisplayObject>("friends.btnaddfriend");
  f.btnrank = s.need<platform::DisplayObject>("friends.btnrank");
  f.exitfriend = s.need<platform::DisplayObject>("friends.exitfriend");
  f.pages = pageButtons(s, "friends");

  GuildsView& g = v.guilds;
  g.guilds = s.need<platform::Screen>("guilds");
  g.btncreate = s.need<platform::DisplayObject>("guilds.btncreate");
  g.btnadd = s.need<platform::DisplayObject>("guilds.btnadd");
  g.btnleave = s.need<platform::DisplayObject>("guilds.btnleave");
  g.btnrank = s.need<platform::DisplayObject>("guilds.btnrank");
  g.btnexitguilds = s.need<platform::DisplayObject>("guilds.btnexitguilds");
  g.glname = s.need<platform::TextField>("guilds.glname");
  g.pages = pageButtons(s, "guilds");

  v.pvp.pvp = s.need<platform::Screen>("pvp");
  v.pvp.pvpgear = s.need<platform::Clip>("pvp.pvpgear");
  v.pvp.pvpexit = s.need<platform::DisplayObject>("pvp.pvpexit");

  v.menub = s.need<platform::Screen>("menub");
  v.level = s.need<platform::TextField>("menub.level");
  v.pdisp = s.need<platform::Screen>("pdisp");
  v.pdispAddFriend = s.need<platform::DisplayObject>("pdisp.btnaddfriend");
  return v;
}

}  // namespace social
