#pragma once
// Where the lesson's spotlights lie, in the coordinates of the screen they are
// on (the fight board for the fight's, the deck editor for the deck's). An
// empty rectangle: no spotlight.
#include "Steps.h"

#include <QRectF>

namespace cards {
class Cards;
}

namespace tutorial {

struct TutorialView;

inline constexpr qreal kCircleRadius = 100;

// The bounds of a disc of radius 100 centred 20 right of and 20 below the figure's top-left corner.
QRectF circleOver(Circle circle, const TutorialView& view);
QRectF spotOver(Spot spot, const TutorialView& view, const cards::Cards& cards);

}  // namespace tutorial
