#pragma once
// One drawn emblem per item kind: the corner mark of a card, and the picture of an item
// that has no motif of its own.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace sandbox::art {

// Draws the emblem of an item type ("spell", "arm", ...) inside box.
void drawEmblem(QPainter& p, const QString& type, const QRectF& box, const QColor& accent);
// The frame colour of an item kind's family: spells, weapons, armour, jewels, artefacts, guild items.
QColor typeColour(const QString& type);
// The kind as a card names it: "SPELL", "WEAPON", "HELM"...
QString kindName(const QString& type);
// The eye that marks a card's zoom area, centred on centre.
void drawEye(QPainter& p, const QPointF& centre, qreal width);

}  // namespace sandbox::art
