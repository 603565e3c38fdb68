#pragma once
// A card moving between two lists: a 420 x 120 copy of its picture flies from
// the card to the top of the destination pane along a quadratic curve, and the
// landing runs at the end. A card whose picture has not arrived cannot be
// copied: its landing runs at once.
#include <QPointF>
#include <functional>

namespace platform {
class Stage;
class DisplayObject;
}  // namespace platform
namespace cards {
class Item;
}

namespace collection {

inline constexpr QPointF kTowardDeck{400, 80}, kTowardLibrary{100, 80};  // control points, stage pixels
inline constexpr qreal kFlightWidth = 420, kFlightHeight = 120;

// Returns at once; land runs when the copy arrives (or now, without a copy).
void flyCard(platform::Stage& stage, const cards::Item& card, const platform::DisplayObject* destinationPane,
             QPointF control, std::function<void()> land);

}  // namespace collection
