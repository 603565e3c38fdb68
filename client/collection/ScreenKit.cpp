/*
 * Turns presses, swipes and list replies into changes of the card lists, and keeps no state of its
 * own. A press goes through pressedCard into startMove, which hands back a card with the caller's
 * tap lock set. A reply goes through cardEntries into loadListReply, which fills the list only
 * once the body has proved usable.
 */
#include "ScreenKit.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "layout/Durations.h"
#include "platform/Picture.h"
#include "platform/ScrollPane.h"
#include "platform/Tween.h"
#include "ui/BusyIndicators.h"

namespace collection {

cards::Item* pressedCard(const platform::PointerEvent& e) {
  auto* box = dynamic_cast<cards::SpriteItem*>(e.currentTarget);
  return box ? box->item.data() : nullptr;
}

// A returned card leaves inMouseHandler set, so the caller has to clear it when the move ends or
// fails.
cards::Item* startMove(const platform::PointerEvent& e, bool& inMouseHandler, cards::Cards& cards) {
  cards::Item* card = pressedCard(e);
  if (!card || inMouseHandler) return nullptr;
  inMouseHandler = true;
  if (!cards.checkZoom(e, card->id, "http")) return card;
  inMouseHandler = false;
  return nullptr;
}

void slideTo(platform::DisplayObject* screen, int x) {
  if (!screen) return;
  platform::Tween::to(screen, {{"x", qreal(x)}}, durations::kPageSlide, platform::Ease::Linear);
}

bool swipePane(platform::DisplayObject* screen, const QPointF& stagePos, int offsetY,
               std::initializer_list<platform::ScrollPane*> panes) {
  if (!screen || offsetY == 0) return false;
  // The screen may be scaled and slid: the swipe is compared in its own coordinates.
  const qreal x = screen->mapFromScene(stagePos).x();
  for (platform::ScrollPane* pane : panes) {
    if (!pane) continue;
    const QRectF r = pane->mapRectToItem(screen, QRectF(QPointF(0, 0), pane->ownSize()));
    if (x < r.left() || x > r.right()) continue;
    // At position 300 of at most 500, an offsetY of -1 gives 300 + 400 = 700, held to 500.
    // std::clamp needs a maximum of at least 0.
    const qreal to =
        std::clamp(pane->verticalScrollPosition() - offsetY * kSwipeOff, 0.0, pane->maxVerticalScrollPosition());
    platform::Tween::to(pane, {{"verticalScrollPosition", to}}, durations::kSwipeScroll, platform::Ease::Linear);
    return true;
  }
  return false;
}

void showSpinner(cards::ListItem* list, bool shown) {
  if (list) ui::BusyIndicators::run(list->gear, shown);
}

std::optional<Json> cardEntries(const QByteArray& body, const char* key) {
  const auto reply = json::parse(body);
  if (!reply) return std::nullopt;
  const Json& list = json::at(*reply, key);
  if (!list.is_array() && !list.is_object()) return std::nullopt;
  // Copied into the result, because the parsed reply ends with this function.
  return list;
}

bool loadListReply(cards::ListItem* list, const QByteArray& body, const char* key) {
  // Stopped before the body is checked, so a bad reply cannot leave the gear running.
  showSpinner(list, false);
  const auto entries = cardEntries(body, key);
  if (!list || !entries) return false;
  list->loadFromJS(*entries, 0);
  if (list->wherec) list->wherec->setPaneSize(kPaneWidth, kPaneHeight);
  list->showAll();
  list->updateCursor();
  return true;
}

}  // namespace collection
