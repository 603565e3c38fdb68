/*
 * Computes each spotlight from the present position and size of the control it lights. Controls
 * are first mapped into their screen's coordinates, then widened by fixed margins. Nothing is kept
 * between calls, so a moved control needs a new call.
 */
#include "Spotlights.h"

#include "Tutorial.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "platform/Screen.h"
#include "platform/ScrollPane.h"

namespace tutorial {

namespace {

using platform::DisplayObject;

QRectF rectIn(const DisplayObject* screen, const DisplayObject* o) {
  if (!screen || !o) return {};
  return o->mapRectToItem(screen, QRectF(QPointF(0, 0), o->ownSize()));
}

// The first card's box, or where it would stand when its list is empty.
QRectF firstCard(const DisplayObject* screen, const platform::ScrollPane* pane, const cards::ListItem* list) {
  const cards::Item* card = list ? list->getItem(0) : nullptr;
  if (card && card->boxMC) return rectIn(screen, card->boxMC);
  // Keeps the card-based spots at a usable size while the list is empty.
  return QRectF(rectIn(screen, pane).topLeft(), QSizeF(cards::Item::kBoxWidth, cards::Item::kBoxHeight));
}

// From `pad` left of and above the control, `grow` wider and higher.
QRectF around(const QRectF& r, qreal pad, QSizeF grow) {
  // Without this, a missing library would still light a 40 x 40 square at (-20, -20).
  if (r.isNull()) return {};
  // Margins are even only when grow is twice pad: 20 with 40 leaves 20 on each side, while 30 with
  // 30 ends flush at the right and bottom.
  return QRectF(r.x() - pad, r.y() - pad, r.width() + grow.width(), r.height() + grow.height());
}

}  // namespace

QRectF circleOver(Circle circle, const TutorialView& v) {
  const DisplayObject* figure = nullptr;
  switch (circle) {
    case Circle::None: return {};
    case Circle::Life: figure = v.glif1; break;
    case Circle::Actions: figure = v.gaction1; break;
    case Circle::OpponentLife: figure = v.glif2; break;
  }
  const QRectF r = rectIn(v.onfight, figure);
  if (r.isNull()) return {};
  // A figure at (100, 50) gives the centre (120, 70) and bounds of 200 x 200 from (20, -30).
  const QPointF centre = r.topLeft() + QPointF(20, 20);
  return QRectF(centre - QPointF(kCircleRadius, kCircleRadius), QSizeF(2 * kCircleRadius, 2 * kCircleRadius));
}

QRectF spotOver(Spot spot, const TutorialView& v, const cards::Cards& cards) {
  switch (spot) {
    case Spot::None: return {};
    case Spot::HandRow: {
      const QRectF pane = rectIn(v.onfight, v.mySP);
      const QRectF card = firstCard(v.onfight, v.mySP, cards.myLReady);
      // The pane's width but one card's height: a 900-wide pane and a 100-high card give 940 x
      // 140.
      return QRectF(pane.x() - 20, pane.y() - 20, pane.width() + 40, card.height() + 40);
    }
    case Spot::EyeSquare: {
      const QRectF card = firstCard(v.onfight, v.mySP2, cards.myLMyInused);
      // Starts 80 inside the card's bottom-right corner and ends 20 beyond it.
      return QRectF(card.right() - 80, card.bottom() - 80, 100, 100);
    }
    case Spot::OpponentName: return around(rectIn(v.onfight, v.name2), 30, QSizeF(30, 30));
    case Spot::InPlayRow: {
      const QRectF pane = rectIn(v.onfight, v.mySP2);
      const QRectF card = firstCard(v.onfight, v.mySP2, cards.myLMyInused);
      return QRectF(pane.x() - 20, pane.y() - 20, pane.width() + 20, card.height() + 20);
    }
    case Spot::Library: return around(rectIn(v.bag, v.myLib), 20, QSizeF(40, 40));
    case Spot::Deck: return around(rectIn(v.bag, v.myBag), 20, QSizeF(40, 40));
    // Reaches 20 above the slot and 120 below it.
    case Spot::HeadSlot: return around(rectIn(v.bag, v.ehead), 20, QSizeF(40, 140));
  }
  return {};
}

}  // namespace tutorial
