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
// Where the small card's eye sits: inside the client's zoom area (x 250..300, y 0..65).
inline constexpr QRectF kEyeArea{256, 14, 38, 38};

QImage smallCard(const CatalogueItem& item);
QImage largeCard(const CatalogueItem& item);

}  // namespace sandbox::art
