#pragma once
// The picture of each catalogue item: a dagger is not a short sword, and every spell
// has a shape of its own.
#include "catalogue/Catalogue.h"

#include <QPainter>
#include <QRectF>

namespace sandbox::art {

// Draws the item's motif in the largest square centred in box. An item with no motif
// of its own gets its kind's emblem.
void drawMotif(QPainter& p, const CatalogueItem& item, const QRectF& box);
bool hasOwnMotif(int itemId);

}  // namespace sandbox::art
