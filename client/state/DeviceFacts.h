#pragma once
// What the device is and where the layout rules put things on it, computed
// once when the client is built (by the main object, its one writer).
#include <QPointF>
#include <QSize>
#include <QString>

namespace state {

struct DeviceFacts {
  QSize screen;                             // the device's screen (or window), landscape
  int myStageWidth = 0, myStageHeight = 0;  // the stage the screens are laid out on (app/ScreenLayout)
  QString myOS;                             // "IPAD", "IOS", "BB", "ANDROID", "DESKTOP" or ""
  bool iPadStage = false;                   // laid out by the iPad's rules: an iPad, or a screen of its shape
  QString version;                          // the application's own version number
  int mySP1h = 530;                         // the fight board's pane of ready cards
  int mySP2h = 420;                         // the player's cards in play
  int mySP3h = 530;                         // the opponent's cards in play
  int lgspan = 420;                         // width of every card list pane
  int boxh = 120;                           // one card row in the card movement animations
  int mdx = 0;                              // horizontal offset of the world map
  // x of the deck editor's and the market's second and first page.
  int bagXnext = 0, bagXback = 0, bagXMnext = 0, bagXMback = 0;

  // Every layout rule "on iPad" follows the stage; only the store page asks for the device.
  bool iPad() const { return iPadStage; }
  QPointF stageCentre() const { return QPointF(myStageWidth / 2.0, myStageHeight / 2.0); }
};

}  // namespace state
