#pragma once
// The deck editor's second page: the twelve equipment slots, which deck cards
// may be equipped, equipping one (with the slot choice for arms and fingers) and
// the cards an equip sends back to the deck.
#include "platform/DisplayObject.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

class Trad;
namespace net {
class ApiClient;
}
namespace state {
struct DeviceFacts;
}
namespace ui {
class Dialogs;
class DialogueBox;
}  // namespace ui
namespace cards {
class Cards;
class Item;
class ListItem;
}  // namespace cards

namespace collection {

class Visits;

// Press actions of the second page, by the names the card lists attach them under.
inline const QString kEquipAction = QStringLiteral("mouseDownHandlerAddDirectEquip");
inline const QString kChooseAction = QStringLiteral("mouseDownHandlerAddDirectEquipChoose");
inline const QString kAreaAction = QStringLiteral("mouseDownHandlerArea");
inline const QString kBagAction = QStringLiteral("mouseDownHandlerBag");

class Equipment {
 public:
  struct Context {
    net::ApiClient& api;
    ui::Dialogs& dialogs;
    const Trad& trad;
    cards::Cards& cards;  // the deck list, card views, the details popup, press actions
    const state::DeviceFacts& device;
    const Visits& visits;  // the deck editor's
    const int& onBack;     // the deck editor's page: 1 on page 1, 0 on page 2
    platform::DisplayObject* bag = nullptr;
    platform::DisplayObject* nextbag = nullptr;
    QHash<QString, platform::DisplayObject*> allequip;  // slot key -> slot frame
  };

  explicit Equipment(Context context);
  ~Equipment();
  Equipment(const Equipment&) = delete;
  Equipment& operator=(const Equipment&) = delete;

  void refreshMyEquip();
  void refreshMyEquipComplete(const QByteArray& body);
  void refreshMyEquipable();
  void refreshMyEquipableComplete(const QByteArray& body);

  void addequip(const Json& entry);
  void gobackbtl(const QString& key);
  void dosequipok(const Json& reply);
  void endEquipArea();
  void cleanEquipArea();

  void mouseDownHandlerAddDirectEquip(platform::PointerEvent& e);
  void mouseDownHandlerAddDirectEquipChoose(platform::PointerEvent& e);
  void mouseDownHandlerAddEquip();
  void mouseDownHandlerArea(platform::PointerEvent& e);
  // The replies of the equip call: the first one, and the one naming the chosen slot.
  void equipComplete(const QByteArray& body);
  void equipTargetComplete(const QByteArray& body);

  // The card shown in each slot (none for an empty slot).
  QHash<QString, QPointer<cards::Item>> allequipitem;
  QPointer<cards::Item> itto;  // the deck card being equipped
  QString currkeyequip;        // the slot key of the equip under way

  // The slot keys of a kind with several slots ("arm", "finger"); empty for any other.
  static QStringList slotsOfKind(const QString& kind);

 private:
  cards::ListItem* deck() const;
  void takeDeckHandlers();
  // After a refused or unreadable equip: the deck cards get their handlers back.
  void restoreDeck();
  // Highlights the cards of the kind's slots for the choice; how many there were.
  int offerChoice(const QString& kind);
  void dropSlotCard(cards::Item* card);
  void showError(const Json& error);

  Context c;
  QPointer<ui::DialogueBox> box_;
};

}  // namespace collection
