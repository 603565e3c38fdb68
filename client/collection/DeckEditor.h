#pragma once
// The deck editor `bag`: page 1 moves cards between the library and the deck,
// page 2 puts deck cards into the equipment slots (Equipment).
#include "CollectionView.h"
#include "Listeners.h"
#include "ScreenKit.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class Trad;
namespace platform {
class Stage;
}
namespace net {
class ApiClient;
}
namespace state {
struct DeviceFacts;
struct PlayerSummary;
}  // namespace state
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

class Equipment;

class DeckEditor {
 public:
  struct Context {
    net::ApiClient& api;
    platform::Stage& stage;
    ui::Dialogs& dialogs;
    const Trad& trad;
    cards::Cards& cards;  // the library and deck lists, card views, the details popup
    const state::DeviceFacts& device;
    const state::PlayerSummary& summary;  // a guild lord may filter guild cards
    bool& inMouseHandler;                 // the tap lock, shared with the market
    DeckEditorView view;
    std::function<void()> showmenu;
    std::function<void()> checkExistGame;
    // Moves the player's own portrait onto the screen.
    std::function<void()> setPersoBag;
  };

  explicit DeckEditor(Context context);
  ~DeckEditor();
  DeckEditor(const DeckEditor&) = delete;
  DeckEditor& operator=(const DeckEditor&) = delete;

  void godeck();
  void exitDoBag();
  void gonext();
  void goback();

  // The filter buttons: each keeps the other filter's last value.
  void refreshLib(int level);
  void refreshLibS(const QString& type);
  void refreshMyLib(int level = 0, const QString& type = {});
  void refreshMyBag();
  void refreshMyLibComplete(const QByteArray& body);
  void refreshMyBagComplete(const QByteArray& body);

  void mouseDownHandlerLib(platform::PointerEvent& e);
  void mouseDownHandlerBag(platform::PointerEvent& e);
  void addToBagComplete(const QByteArray& body);
  void removeFromBagComplete(const QByteArray& body);
  void bagTweenItem(cards::Item* card);
  void libTweenItem(cards::Item* card);
  void onSwipeBag(const QPointF& stagePos, int offsetY);

  Equipment& equipment() const { return *equipment_; }
  const DeckEditorView& view() const { return c.view; }

  int liblvl = 0;                  // the level last chosen, for the whole run
  QString libs;                    // the type last chosen, for the whole run
  int onBack = 0;                  // 1 while page 1 shows, 0 while page 2 does (and before the first opening)
  QPointer<cards::Item> ittopass;  // the card moving between library and deck

 private:
  cards::ListItem* library() const;
  cards::ListItem* deck() const;
  // Lights the filter buttons of what the library shows.
  void showFilters(int level, const QString& type);
  // Flies the card from one list to the top of the other; false, with the lock lifted, when the
  // card is no longer in the first.
  bool move(cards::Item* card, cards::ListItem* from, cards::ListItem* to, QPointF control);

  Context c;
  Visits visits_;
  Listeners listeners_;
  std::unique_ptr<Equipment> equipment_;
  QPointer<ui::DialogueBox> box_;
};

}  // namespace collection
