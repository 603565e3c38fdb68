#pragma once
// One drawn emblem per item type, used as card art at any size.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace sandbox::art {

// Draws the emblem of an item type ("spell", "arm", ...) inside box.
void drawEmblem(QPainter& p, const QString& type, const QRectF& box, const QColor& accent);
// The accent colour of an item type.
QColor typeColour(const QString& type);
// The eye that marks a card's zoom area, centred on centre.
void drawEye(QPainter& p, const QPointF& centre, qreal width);

}  // namespace sandbox::art
