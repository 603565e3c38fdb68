#pragma once
// The controls the fight drives, resolved once after the screens are built.
// Sides are display sides: index 0 is side 1 (the player), index 1 side 2.
namespace platform {
class DisplayObject;
class Screen;
class Screens;
class ScrollPane;
class TextField;
}  // namespace platform

namespace fight {

struct BoardView {
  platform::Screen* onfight = nullptr;
  platform::DisplayObject* turn[2] = {};
  platform::DisplayObject* pimg[2] = {};  // the portrait areas
  platform::TextField* name[2] = {};
  platform::TextField* glif[2] = {};
  platform::TextField* gaction[2] = {};
  platform::TextField* time[2] = {};
  platform::DisplayObject *greenl = nullptr, *bluel = nullptr;
  platform::DisplayObject *okbtn = nullptr, *skipbtn = nullptr, *reloadbtn = nullptr, *killme = nullptr;
  platform::ScrollPane *mySP = nullptr, *mySP2 = nullptr, *mySP3 = nullptr, *mySP4 = nullptr;
};

struct VersusView {
  platform::Screen* versus = nullptr;
  platform::DisplayObject* pimg[2] = {};
};

struct ResultsView {
  platform::Screen *loose = nullptr, *victory = nullptr, *pitem = nullptr;
  platform::TextField *looseVxp = nullptr, *vgold = nullptr, *vxp = nullptr;
  platform::DisplayObject *looseBtn = nullptr, *victoryBtn = nullptr;
};

struct PlayerPopupView {
  platform::Screen* pdisp = nullptr;
  platform::DisplayObject* exitbtn = nullptr;
  platform::DisplayObject* btnaddfriend = nullptr;  // offered for every player but oneself
  platform::TextField *nameg = nullptr, *race = nullptr, *level = nullptr;
  platform::TextField *str = nullptr, *gstr = nullptr, *pint = nullptr, *pgint = nullptr, *dex = nullptr,
                      *gdex = nullptr, *wis = nullptr, *gwiz = nullptr, *paction = nullptr, *pgaction = nullptr,
                      *pcons = nullptr, *pgcons = nullptr;
};

struct FightView {
  BoardView board;
  VersusView versus;
  ResultsView results;
  PlayerPopupView popup;
  // The screen a game found from the menu leaves.
  platform::Screen* menub = nullptr;

  static FightView resolve(platform::Screens& screens);
};

}  // namespace fight
