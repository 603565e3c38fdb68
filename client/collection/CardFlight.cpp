/*
 * Flies a copy of a card's picture to a pane, with start and end both converted to the top layer's
 * coordinates. If the card has no picture, or there is no pane or no copy, land runs at once;
 * otherwise the end of the tween schedules the copy's deletion and then runs land.
 */
#include "CardFlight.h"

#include "cards/Item.h"
#include "cards/SpriteItem.h"
#include "layout/Durations.h"
#include "layout/Layers.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <QPointer>

namespace collection {

void flyCard(platform::Stage& stage, const cards::Item& card, const platform::DisplayObject* pane, QPointF control,
             std::function<void()> land) {
  cards::SpriteItem* copy = card.boxMC && pane ? card.getDuplicate() : nullptr;
  if (!copy) {
    if (land) land();
    return;
  }
  platform::DisplayObject* top = stage.topLayer();
  const QSizeF own = copy->ownSize();
  // A 210 x 60 copy is doubled both ways; the test keeps an empty size from dividing by zero.
  if (own.width() > 0 && own.height() > 0) copy->setScaleXY(kFlightWidth / own.width(), kFlightHeight / own.height());
  top->addChild(copy);
  copy->setZValue(layers::kFlyingCard);
  copy->setPos(top->mapFromScene(card.boxMC->scenePos()));
  // The pane may sit on a scaled, slid screen: its top-left is taken where the player sees it.
  const QPointF end = top->mapFromScene(pane->mapToScene(QPointF(10, 10)));
  QPointer<cards::SpriteItem> flying(copy);
  platform::Tween::bezier(copy, control, end, durations::kCardMove, platform::Ease::Linear, {},
                          [flying, land = std::move(land)] {
                            if (flying) flying->deleteLater();
                            if (land) land();
                          });
}

}  // namespace collection
