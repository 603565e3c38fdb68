#pragma once
// The market `market`: page 1 shows my library and my offers, page 2 the offers
// of everyone. A tap sells (at a price typed in the sell box), withdraws or
// buys (after a confirmation); the card flies once the server agrees.
#include "CollectionView.h"
#include "Listeners.h"
#include "ScreenKit.h"
#include "ui/Dialogs.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>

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
class DialogueBox;
}
namespace cards {
class Cards;
class Item;
class ListItem;
}  // namespace cards

namespace collection {

class Market {
 public:
  struct Context {
    net::ApiClient& api;
    platform::Stage& stage;
    ui::Dialogs& dialogs;
    const Trad& trad;
    cards::Cards& cards;  // the three market lists, card views, the details popup
    const state::DeviceFacts& device;
    const state::PlayerSummary& summary;  // a guild lord may filter guild cards
    bool& inMouseHandler;                 // the tap lock, shared with the deck editor
    MarketView view;
    std::function<void()> showmenu;
    std::function<void()> checkExistGame;
  };

  explicit Market(Context context);
  ~Market();
  Market(const Market&) = delete;
  Market& operator=(const Market&) = delete;

  void gomarket();
  void exitDoMarket();
  void gomnext();
  void gomback();

  void refreshMLib(int level);
  void refreshMMarket(int level);
  void refreshMMarketS(const QString& type);
  void refreshMyMLib(int level = 0);
  void refreshMyMSold();
  void refreshMyMMarket(int level = 0, const QString& type = {});
  void refreshMyMLibComplete(const QByteArray& body);
  void refreshMyMSoldComplete(const QByteArray& body);
  void refreshMyMMarketComplete(const QByteArray& body);

  void mouseDownHandlerMLib(platform::PointerEvent& e);
  void doSell();
  void doSellNo();
  void sellComplete(const QByteArray& body);
  void mouseDownHandlerMSold(platform::PointerEvent& e);
  void withdrawComplete(const QByteArray& body);
  void mouseDownHandlerMMarket(platform::PointerEvent& e);
  void buyThis();
  void buyComplete(const QByteArray& body);
  void sellTweenItem(cards::Item* card);
  void backTweenItem(cards::Item* card);
  void buyTweenItem(cards::Item* card, int cheap);
  void onSwipeMarket(const QPointF& stagePos, int offsetY);

  // A price the client sends: a number above 0.
  static bool acceptablePrice(const QString& text);

  int mmarlvl = 1;                      // the market level last chosen, for the whole run
  QString mmartype;                     // the market type last chosen, for the whole run
  QString itprice;                      // the price last confirmed in the sell box, for the whole run
  QPointer<cards::Item> ittopass;       // the card being sold, withdrawn or bought
  QPointer<cards::Item> tempEventItem;  // the market card whose purchase waits for confirmation

 private:
  cards::ListItem* myLibrary() const;
  cards::ListItem* mySales() const;
  cards::ListItem* offers() const;
  void showLibraryFilter(int level);
  void showMarketFilters(int level, const QString& type);
  // A message box with one button that closes it, on the market screen, its top-left at (x, H / 2).
  void inform(const QString& text, const QString& button, qreal x, ui::Dialogs::Slot slot = ui::Dialogs::Slot::First);
  qreal page1BoxX() const;  // W / 2 - box width / 2
  qreal page2BoxX() const;  // 1.5 W - box width / 2
  void fly(cards::Item* card, const platform::DisplayObject* to, std::function<void()> landing);
  // Flies the card from one list to the top of the other; false, with the lock lifted, when the
  // card is no longer in the first.
  bool move(cards::Item* card, cards::ListItem* from, cards::ListItem* to);
  // After a landing: every pane refreshed, the lock lifted.
  void landed();

  Context c;
  Visits visits_;
  Listeners listeners_;
  int libraryLevel_ = 0;  // the level my library shows
  QPointer<ui::DialogueBox> sellBox_, box_, confirmBox_;
};

}  // namespace collection
