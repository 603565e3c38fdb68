#pragma once
// The collection as the rest of the client sees it: the deck editor and the
// market, and the tap lock they share.
#include "CollectionView.h"

#include <functional>
#include <memory>

class Trad;
namespace platform {
class Stage;
class Screens;
}  // namespace platform
namespace net {
class ApiClient;
}
namespace state {
struct DeviceFacts;
struct PlayerSummary;
}  // namespace state
namespace ui {
class Dialogs;
}
namespace cards {
class Cards;
}

namespace collection {

class DeckEditor;
class Market;

class Collection {
 public:
  struct Context {
    net::ApiClient& api;
    platform::Stage& stage;
    ui::Dialogs& dialogs;
    const Trad& trad;
    cards::Cards& cards;
    const state::DeviceFacts& device;
    const state::PlayerSummary& summary;
    DeckEditorView deckView;
    MarketView marketView;
    std::function<void()> showmenu;
    std::function<void()> checkExistGame;
    std::function<void()> setPersoBag;
  };

  explicit Collection(Context context);
  ~Collection();
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;

  void godeck();
  void gomarket();

  DeckEditor& deck() const { return *deck_; }
  Market& market() const { return *market_; }

  // While set, taps on the cards of both screens are ignored: one move at a time.
  bool inMouseHandler = false;

 private:
  std::unique_ptr<DeckEditor> deck_;
  std::unique_ptr<Market> market_;
};

}  // namespace collection
