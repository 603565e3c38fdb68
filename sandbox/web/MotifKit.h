#pragma once
// Strokes shared by the item motifs. Motifs draw in a 100 x 100 space; every helper
// takes coordinates in that space.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

namespace sandbox::art::kit {

// The dark outline every motif shape carries.
inline constexpr qreal kLine = 2.2;
QPen outline(qreal width = kLine);

// Fills path with a gradient from light (top left) to dark (bottom right), outlined.
void fill(QPainter& p, const QPainterPath& path, const QColor& light, const QColor& dark, qreal line = kLine);
// Polished metal: a bright streak across the shape's diagonal.
void metal(QPainter& p, const QPainterPath& path, const QColor& base, qreal line = kLine);
// Round objects lit from the top left.
void sphere(QPainter& p, const QPointF& centre, qreal radius, const QColor& base, qreal line = kLine);
// A soft light fading out at radius.
void glow(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, int alpha = 190);
// A cut stone with a glint.
void gem(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);
// A four-pointed twinkle.
void sparkle(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour = QColor(255, 252, 225));
// A thin white glint along a line.
void glint(QPainter& p, const QPointF& from, const QPointF& to, qreal width = 2.2, int alpha = 170);
// A stroke with a darker edge and a lighter core, for ropes, chains, rims.
void cord(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour);
// A drop shadow under a shape, cast down and to the right.
void shadow(QPainter& p, const QPainterPath& path, const QPointF& offset = {2.5, 3.5}, int alpha = 110);

QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath ellipse(const QPointF& centre, qreal rx, qreal ry);
QPainterPath roundRect(const QRectF& rect, qreal radius);
QPainterPath star(const QPointF& centre, qreal outer, qreal inner, int points, qreal turnDegrees = 0);
// A flame tongue standing on bottom, tip height above it, leaning sideways by lean.
QPainterPath flame(const QPointF& bottom, qreal width, qreal height, qreal lean = 0);
QPainterPath heart(const QRectF& rect);
// Turns everything drawn after it by degrees about centre.
void rotateAbout(QPainter& p, const QPointF& centre, qreal degrees);
// A path rotated by degrees about centre.
QPainterPath turned(const QPainterPath& path, const QPointF& centre, qreal degrees);

// Layered fire: red outside, orange, then a yellow core.
void fire(QPainter& p, const QPointF& bottom, qreal width, qreal height, qreal lean = 0);

}  // namespace sandbox::art::kit
