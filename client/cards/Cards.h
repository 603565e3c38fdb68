#pragma once
// The card widgets subsystem as the rest of the client sees it: catalogue
// look-ups, the nine card lists and the card details popup.
#include "platform/Json.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <memory>
#include <vector>

class Gogogo;
namespace platform {
class DisplayObject;
class Picture;
struct PointerEvent;
}  // namespace platform

namespace cards {

class Item;
class ListItem;
class SpriteItem;

class Cards {
 public:
  explicit Cards(Gogogo& main);
  ~Cards();
  Cards(const Cards&) = delete;
  Cards& operator=(const Cards&) = delete;

  // The four fight lists, the equipment slot map and the five collection lists.
  void createLists();

  // The first catalogue record whose id equals id loosely ("7" finds 7 and 7 finds "7"), or nullptr.
  const Json* findBigDb(const Json& id) const;
  // Opens the details popup from the catalogue; nothing when the id is unknown.
  void getItemById(const Json& id);
  // The card with that card name in "c1", "c2", "c3", in this order.
  Item* findItemGlobal(const QString& cardName) const;
  // A press in the zoom area opens the details: "sock" by copy id from the fight
  // server, anything else by item id from the catalogue. True when it did.
  bool checkZoom(const platform::PointerEvent& e, const QString& id, const QString& mode);
  static bool inZoomArea(const QPointF& localPos);  // in unscaled picture coordinates

  // Fills and shows the popup; in reward mode (main.pitemanim == 1) the card's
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
  QHash<QString, platform::DisplayObject*> allequip;
  QPointer<platform::Picture> conteneurImagePID;

  static const QStringList& equipKeys();  // the twelve slot keys

 private:
  ListItem* makeList(const QString& name, SpriteItem*& box, const QString& screen, const QString& pane,
                     const QString& gearName);
  void rebuildIndex() const;
  void loadLargePicture(const QString& pimg);
  void showFace(bool face);
  void turn(qreal fromScaleX, qreal toScaleX);

  Gogogo& m;
  std::vector<std::unique_ptr<ListItem>> lists_;
  std::vector<QPointer<SpriteItem>> ownContainers_;  // containers no pane took
  // Catalogue index: loose key -> records in catalogue order; rebuilt when bigdb changes.
  mutable QHash<QString, std::vector<const Json*>> index_;
  mutable const void* indexedData_ = nullptr;
  mutable std::size_t indexedSize_ = static_cast<std::size_t>(-1);
  mutable QString indexedEnds_;
  int pitemPress_ = 0;
  // Stops the reward turn: its pending face timer and its tween.
  void stopTurn();
  int cardAnimTimer_ = 0;
  QPointer<QVariantAnimation> turnTween_;
};

}  // namespace cards
