#pragma once
// The two pictures of every item: the small card strip and the large card face.
#include "catalogue/Catalogue.h"

#include <QImage>

namespace sandbox::art {

inline constexpr QSize kSmallCardSize{300, 67};
// The card details popup shows the large picture at 0.83 x 0.65 in a 230 x 270 area: the
// picture is that area divided by those scales, its 480 x 560 design squeezed to fit.
inline constexpr QSize kLargeCardSize{277, 415};
inline constexpr QSizeF kLargeCardDesign{480, 560};
// The small card's dark end: the eye button inside the client's zoom area (x 250..300,
// y 0..65), the action gem below the top-left corner where the market lays its white
// price label (from picture x 222, y 7 to 30).
inline constexpr QRectF kEyeTab{220, 3, 77, 61};
inline constexpr QRectF kEyeButton{260, 19, 34, 34};
inline constexpr QPointF kActionGemCentre{237, 50};

QImage smallCard(const CatalogueItem& item);
QImage largeCard(const CatalogueItem& item);

}  // namespace sandbox::art
