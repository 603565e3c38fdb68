#pragma once
// The card widgets subsystem as the rest of the client sees it: catalogue
// look-ups, the nine card lists and the card details popup.
#include "CardEnv.h"
#include "platform/Json.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class Picture;
class Screen;
class Screens;
class ScrollPane;
class TextField;
struct PointerEvent;
}  // namespace platform
namespace state {
struct DeviceFacts;
}

namespace cards {

class Catalogue;
class Item;
class ListItem;
class SpriteItem;

// The controls the card widgets drive: the panes of the nine lists and the
// card details popup.
struct CardsView {
  platform::Screen *onfight = nullptr, *bag = nullptr, *market = nullptr, *pitem = nullptr;
  platform::ScrollPane *mySP = nullptr, *mySP2 = nullptr, *mySP3 = nullptr, *mySP4 = nullptr;
  platform::ScrollPane *myLib = nullptr, *myBag = nullptr, *myMLib = nullptr, *myMSold = nullptr, *myMMarket = nullptr;
  platform::DisplayObject *pimg = nullptr, *bcard = nullptr;
  platform::TextField *nameg = nullptr, *levelg = nullptr, *actiong = nullptr, *nbuseg = nullptr, *typeg = nullptr,
                      *optg = nullptr, *descg = nullptr;

  static CardsView resolve(platform::Screens& screens);
};

class Cards {
 public:
  struct Context {
    const Catalogue& catalogue;
    const state::Session& session;     // the catalogue release
    const state::DeviceFacts& device;  // the stage centre, for the popup
    const cache::NetClassFactory& loaders;
    net::WebHost web;
    CardsView view;
    // The eye of a card on the fight board: its details come from the fight server.
    std::function<void(const QString& dbid)> getItemSock;
    // A press closed the popup (the victory screen then shows the next reward).
    std::function<void()> rewClean;
  };

  explicit Cards(Context context);
  ~Cards();
  Cards(const Cards&) = delete;
  Cards& operator=(const Cards&) = delete;

  // The four fight lists and the five collection lists.
  void createLists();

  // The first catalogue record whose id equals id loosely ("7" finds 7 and 7 finds "7"), or nullptr.
  const Json* findBigDb(const Json& id) const;
  // A card view that belongs to no list yet; the caller owns it until create() gives it a box.
  Item* newItem();
  // Opens the details popup from the catalogue; nothing when the id is unknown.
  void getItemById(const Json& id);
  // The card with that card name in "c1", "c2", "c3", in this order.
  Item* findItemGlobal(const QString& cardName) const;
  // A press in the zoom area opens the details: "sock" by copy id from the fight
  // server, anything else by item id from the catalogue. True when it did (the
  // deck editor and the market then lift their tap lock).
  bool checkZoom(const platform::PointerEvent& e, const QString& id, const QString& mode);
  static bool inZoomArea(const QPointF& localPos);  // in unscaled picture coordinates

  // Fills and shows the popup; in reward mode (pitemanim == 1) the card's
  // back turns first and cardAnim1 shows the face 1000 ms later.
  void pitemdo(const Json& item);
  void cardAnim1();
  // The description text of the popup.
  static QString describe(const Json& item);
  // The characteristics line of the popup.
  static QString characteristics(const Json& item);
  static int descriptionFontSize(const QString& description);  // 40 above 50 characters, else 50
  // Detaches the popup's press-to-close (rewClean calls it); 0 when none is attached.
  void stopPitemPress();
  int pitemPressHandle() const { return pitemPress_; }

  void greyscale(platform::DisplayObject* obj);
  void hlMe(platform::DisplayObject* box);

  ListItem* myLReady = nullptr;
  ListItem* myLMyInused = nullptr;
  ListItem* myLYourInused = nullptr;
  ListItem* myLOnTrans = nullptr;
  ListItem* myLLib = nullptr;
  ListItem* myLBag = nullptr;
  ListItem* myMLLib = nullptr;
  ListItem* myMLSold = nullptr;
  ListItem* myMLMarket = nullptr;
  SpriteItem* container = nullptr;
  SpriteItem* container2 = nullptr;
  SpriteItem* container3 = nullptr;
  SpriteItem* container4 = nullptr;
  SpriteItem* containerLib = nullptr;
  SpriteItem* containerBag = nullptr;
  SpriteItem* containerMLib = nullptr;
  SpriteItem* containerMSold = nullptr;
  SpriteItem* containerMMarket = nullptr;
  QPointer<platform::Picture> conteneurImagePID;

  PressActions pressActions;
  // What the card views and lists of this client use.
  const CardEnv& env() const { return env_; }
  // 1 while the popup plays the reward animation (the fight's results set it).
  int pitemanim = 0;

 private:
  ListItem* makeList(const QString& name, SpriteItem*& box, platform::Screen* screen, platform::ScrollPane* pane,
                     const QString& gearName);
  void loadLargePicture(const QString& pimg);
  void showFace(bool face);
  void turn(qreal fromScaleX, qreal toScaleX);

  Context c;
  CardEnv env_;
  std::vector<std::unique_ptr<ListItem>> lists_;
  std::vector<QPointer<SpriteItem>> ownContainers_;  // containers no pane took
  int pitemPress_ = 0;
  // Stops the reward turn: its pending face timer and its tween.
  void stopTurn();
  int cardAnimTimer_ = 0;
  QPointer<QVariantAnimation> turnTween_;
};

}  // namespace cards
