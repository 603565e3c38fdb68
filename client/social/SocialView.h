#pragma once
// The controls the social screens drive: the friends and guild screens with
// their ranking page buttons, the waiting screen, what they read of the menu
// and the player details popup's add-friend button.
#include <array>

namespace platform {
class DisplayObject;
class Screen;
class Screens;
class TextField;
class Clip;
}  // namespace platform

namespace social {

// ranktop, rankup, rankdown, rankbottom.
using PageButtons = std::array<platform::DisplayObject*, 4>;

struct FriendsView {
  platform::Screen* friends = nullptr;
  platform::DisplayObject *btnfriend = nullptr, *btnfrequest = nullptr, *btnaddfriend = nullptr, *btnrank = nullptr,
                          *exitfriend = nullptr;
  PageButtons pages{};
};

struct GuildsView {
  platform::Screen* guilds = nullptr;
  platform::DisplayObject *btncreate = nullptr, *btnadd = nullptr, *btnleave = nullptr, *btnrank = nullptr,
                          *btnexitguilds = nullptr;
  platform::TextField* glname = nullptr;
  PageButtons pages{};
};

struct WaitingView {
  platform::Screen* pvp = nullptr;
  platform::Clip* pvpgear = nullptr;
  platform::DisplayObject* pvpexit = nullptr;
};

struct SocialView {
  FriendsView friends;
  GuildsView guilds;
  WaitingView pvp;
  platform::Screen* menub = nullptr;
  platform::TextField* level = nullptr;  // menub.level: the versus queue opens from level 2
  platform::Screen* pdisp = nullptr;
  platform::DisplayObject* pdispAddFriend = nullptr;

  static SocialView resolve(platform::Screens& screens);
};

}  // namespace social
