#pragma once
// The card view: a white box with the card's small picture, an optional price,
// colour overlays and the press actions its list attaches by name.
#include "platform/Json.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {
class DisplayObject;
class TextField;
class Picture;
struct TextFormat;
}  // namespace platform

namespace cards {

class SpriteItem;
class ListItem;
struct CardEnv;

class Item : public QObject {
  Q_OBJECT
 public:
  static constexpr qreal kBoxWidth = 405;
  static constexpr qreal kBoxHeight = 90;
  static constexpr qreal kPictureScale = 1.35;
  // The small pictures are rounded cards (a radius of 8 of their 300 x 67): the box takes their shape.
  static constexpr qreal kCornerRadius = 8 * kPictureScale;

  explicit Item(const CardEnv& env);
  ~Item() override;
  // id, dbid, price, equip from the record; pimg from the catalogue. Builds boxMC
  // and parents this object to it, so deleting the box deletes the card.
  void create(const Json& record);

  QString id, dbid, name, pimg, equip;
  int balance = 0;
  SpriteItem* boxMC = nullptr;
  int state = 0;
  platform::TextField* myTextBox = nullptr;
  ListItem* _mylist = nullptr;
  platform::DisplayObject* greyf = nullptr;
  platform::DisplayObject* greenf = nullptr;
  platform::DisplayObject* redf = nullptr;

  void greyscale();
  void greenscale();
  void redscale();
  void greyMe();
  void redMe();
  void greenMe();
  void showMe();
  void delMe();
  // A new asking price: `balance` and the price label (none at 0 or below).
  void setPrice(int price);
  // A new box showing the loaded small picture at its natural size (shared pixels);
  // nullptr while the picture has not arrived. The caller owns it.
  SpriteItem* getDuplicate() const;
  bool pictureLoaded() const;
  platform::Picture* picture() const { return pic_; }

  // The price label format, white at 22; set once at start-up.
  static void setStatic();
  static const platform::TextFormat& priceFormat();

  // Press actions from the environment's pressActions, looked up when the press
  // happens. eventType "click" attaches to clicks; anything else to presses.
  void addAction(const QString& name, const QString& eventType = {});
  void removeAction(const QString& name, const QString& eventType = {});
  bool hasAction(const QString& name, const QString& eventType = {}) const;

 private:
  void loadPicture();
  platform::DisplayObject* putOverlay(platform::DisplayObject*& slot, const QString& art);
  void dropOverlay(platform::DisplayObject*& slot);
  const CardEnv& env_;
  platform::Picture* pic_ = nullptr;
  QHash<QString, int> actions_;  // action key -> handler handle on boxMC
};

}  // namespace cards
