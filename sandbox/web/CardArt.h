#pragma once
// The two pictures of every item: the small card strip and the large card face.
#include "catalogue/Catalogue.h"

#include <QImage>

namespace sandbox::art {

inline constexpr QSize kSmallCardSize{300, 67};
inline constexpr QSize kLargeCardSize{480, 560};
// Where the small card's eye sits: inside the client's zoom area (x 250..300, y 0..65).
inline constexpr QRectF kEyeArea{256, 14, 38, 38};

QImage smallCard(const CatalogueItem& item);
QImage largeCard(const CatalogueItem& item);

}  // namespace sandbox::art
