#pragma once
// What the deck editor and the market share: their visits, sliding the screen to a
// page, scrolling a pane with a swipe, a list reply and the spinner of its pane.
#include "platform/DisplayObject.h"
#include "platform/Json.h"

#include <QByteArray>
#include <functional>
#include <QPointF>
#include <initializer_list>
#include <optional>

namespace platform {
class ScrollPane;
}  // namespace platform
namespace cards {
class Cards;
class Item;
class ListItem;
}  // namespace cards

namespace collection {

// Replies and landings that belong to an earlier visit of a screen (it has closed, or
// closed and opened again since) find nothing of theirs left: they are dropped.
class Visits {
 public:
  // Opening and closing the screen each start a new visit.
  void begin() { ++visit_; }
  void end() { ++visit_; }
  std::function<void(const QByteArray&)> reply(std::function<void(const QByteArray&)> fn) const {
    return [this, visit = visit_, fn = std::move(fn)](const QByteArray& body) {
      if (visit == visit_) fn(body);
    };
  }
  std::function<void()> landing(std::function<void()> fn) const {
    return [this, visit = visit_, fn = std::move(fn)] {
      if (visit == visit_) fn();
    };
  }

 private:
  int visit_ = 0;
};

// The card whose box took the press, or nullptr.
cards::Item* pressedCard(const platform::PointerEvent& e);
// A tap that starts a move of one card at a time: ignored while the lock is set, else it sets
// it; a tap on the card's eye opens its details and lifts the lock again. The card when the
// move goes on, else nullptr.
cards::Item* startMove(const platform::PointerEvent& e, bool& inMouseHandler, cards::Cards& cards);

constexpr int kSwipeOff = 400;  // scroll distance of one swipe
constexpr qreal kPaneWidth = 420, kPaneHeight = 550;

// Moves the screen's x to x in 0.5 s, linear.
void slideTo(platform::DisplayObject* screen, int x);

// The first pane whose horizontal extent on the screen holds the swipe scrolls by
// -offsetY x 400 (a swipe upward scrolls the list down), within its range, in 0.5 s.
// False when no pane holds it.
bool swipePane(platform::DisplayObject* screen, const QPointF& stagePos, int offsetY,
               std::initializer_list<platform::ScrollPane*> panes);

// The busy gear at the centre of the list's pane.
void showSpinner(cards::ListItem* list, bool shown);

// A list reply: hides the spinner; when the body is JSON holding a list under key, merges it
// into the list (new cards at the bottom, in reply order), sizes the pane and shows every card
// in full colour. False, with the list as it was, for anything else.
bool loadListReply(cards::ListItem* list, const QByteArray& body, const char* key);

// The list a reply holds under key: an array, or an object's values; nullopt for anything else.
std::optional<Json> cardEntries(const QByteArray& body, const char* key);

}  // namespace collection
