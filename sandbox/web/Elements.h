#pragma once
// The element a card belongs to: the ground of its picture and the glyph on its corner.
#include "catalogue/Catalogue.h"

#include <QColor>
#include <QPainter>

namespace sandbox::art {

enum class Element { Fire, Air, Earth, Light, Shadow, Time, Arcane, Mundane };

// The first elemental characteristic of the item; items with none are mundane.
Element elementOf(const CatalogueItem& item);
// "FIRE", "AIR", ...; for mundane items the material they are made of ("STEEL", "WOOD").
QString elementLabel(const CatalogueItem& item);
// The element's own colour, bright enough to read on ink blue.
QColor elementColour(Element element);
// The lit ground behind a motif, with the element's texture (embers, wind, strata...).
void elementGround(QPainter& p, const QRectF& rect, Element element, quint32 grain);
// A round medallion carrying the element's glyph.
void elementMedallion(QPainter& p, const QPointF& centre, qreal radius, Element element);

}  // namespace sandbox::art
