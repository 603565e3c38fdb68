#pragma once
// Drawing helpers and the picture registry shared by the art families.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <map>

namespace art::kit {

// Paints one picture into a painter already set up for it.
using PaintFn = std::function<void(QPainter&, const QRectF&)>;

struct PictureArt {
  QSizeF natural;
  PaintFn paint;
  // Fluid pictures are drawn at the asked size (frames and panels); the others are drawn
  // at their natural size and scaled to the asked one.
  bool fluid = false;
};

using Registry = std::map<QString, PictureArt>;

// Each family adds its pictures.
void addStatPictures(Registry& r);
void addOverlays(Registry& r);
void addFrames(Registry& r);
void addControls(Registry& r);
void addIcons(Registry& r);
void addEmblems(Registry& r);
void addWorldMap(Registry& r);

// Common strokes of the one style.
QColor mix(const QColor& a, const QColor& b, qreal t);
void goldBorder(QPainter& p, const QRectF& r, qreal radius, qreal width = 3);
void parchment(QPainter& p, const QRectF& r, qreal radius);
void inkPlate(QPainter& p, const QRectF& r, qreal radius);
void vignette(QPainter& p, const QRectF& r, qreal strength);
void softShadow(QPainter& p, const QPainterPath& path, qreal offset = 4, int alpha = 90);
void disc(QPainter& p, const QPointF& c, qreal radius, const QColor& light, const QColor& dark);
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline, qreal width);
// An arrow badge in the corner of a stat picture: up and green, or down and red.
void arrowBadge(QPainter& p, const QRectF& r, bool up);
QPainterPath star(const QPointF& c, qreal outer, qreal inner, int points);
QPainterPath heartPath(const QRectF& r);
QPainterPath boltPath(const QRectF& r);
void centredText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& colour,
                 bool bold = true);

}  // namespace art::kit
