#pragma once
// The card widgets subsystem as the rest of the client sees it: catalogue
// look-ups, the nine card lists and the card details popup.
#include "platform/Json.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QString>

class Gogogo;
namespace platform { class DisplayObject; class Picture; struct PointerEvent; }

namespace cards {

class Item;
class ListItem;
class SpriteItem;

class Cards {
 public:
  explicit Cards(Gogogo& main);
  ~Cards();
  void createLists();

  const Json* findBigDb(const Json& id) const;
  void getItemById(const Json& id);
  Item* findItemGlobal(const QString& cardName) const;
  bool checkZoom(const platform::PointerEvent& e, const QString& id, const QString& mode);
  static bool inZoomArea(const QPointF& localPos);
  void pitemdo(const Json& item);
  void cardAnim1();
  static QString describe(const Json& item);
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
  QHash<QString, platform::DisplayObject*> allequip;
  QPointer<platform::Picture> conteneurImagePID;

 private:
  Gogogo& m;
};

}  // namespace cards
