/*
 * Paints the shared strokes, surfaces and shapes that a picture is layered from. Functions that
 * take a painter save its state first and restore it last, so the caller's pen, brush, font and
 * clip survive; the path builders only return geometry for the caller to shade, fill or outline.
 * Fixed widths and offsets are in the painter's current units, so they grow with any scale the
 * caller has set. The arrow badge shows the usual order: build a path, lay its soft shadow, then
 * put the outlined fill on top.
 */
#include "ArtKit.h"

#include "Art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art::kit {

// Blends each channel linearly, alpha included: t = 0 gives a, t = 1 gives b, and alpha 1 towards
// 0 at t = 0.25 gives 0.75. t is not clamped, so a value outside 0 to 1 runs past the two colours.
QColor mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void goldBorder(QPainter& p, const QRectF& r, qreal radius, qreal width) {
  p.save();
  p.setBrush(Qt::NoBrush);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(0xff, 0xe9, 0x8a));
  g.setColorAt(0.45, kGoldDark);
  g.setColorAt(0.7, QColor(0xf0, 0xcc, 0x5a));
  g.setColorAt(1, QColor(0x7a, 0x5c, 0x18));
  // A pen is centred on its line, so the rectangle shrinks by half the width to keep the whole
  // stroke inside r.
  const qreal h = width / 2;
  p.setPen(QPen(QBrush(g), width));
  p.drawRoundedRect(r.adjusted(h, h, -h, -h), radius, radius);
  // A hairline inside the gold keeps it crisp on light and dark fills alike.
  p.setPen(QPen(QColor(0x3a, 0x28, 0x0c, 150), 1));
  // With width 3 the gold covers 0 to 3 from the edge and this line covers 4 to 5, leaving a gap
  // of one unit. The radius shrinks by the same inset and stops at 0 for small radii.
  const qreal in = width + 1.5;
  p.drawRoundedRect(r.adjusted(in, in, -in, -in), std::max<qreal>(0, radius - in), std::max<qreal>(0, radius - in));
  p.restore();
}

void parchment(QPainter& p, const QRectF& r, qreal radius) {
  p.save();
  // The corner of a square sheet lies at 0.707 / 0.75 = 0.94 of this radius, so the edges darken
  // towards the last stop without quite reaching it.
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.75);
  g.setColorAt(0, QColor(0xf8, 0xee, 0xd2));
  g.setColorAt(0.7, kParchment);
  g.setColorAt(1, QColor(0xd8, 0xc0, 0x8c));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  // Faint fibres so the sheet does not look like flat plastic.
  p.setClipRect(r);
  QPen fibre(QColor(0x9a, 0x7a, 0x40, 22), 1);
  p.setPen(fibre);
  // One fibre per 9 units of height, none below 9. The offsets come from the index and not from a
  // random source, so a sheet looks the same each time it is painted: row 1 sits at 5 + 9 + 3.7 =
  // 17.7 and starts 37 in from the left.
  for (int i = 0; i < int(r.height() / 9); ++i) {
    const qreal y = r.top() + 5 + i * 9 + std::fmod(i * 3.7, 4.0);
    p.drawLine(QPointF(r.left() + std::fmod(i * 37.0, 60.0), y),
               QPointF(r.right() - std::fmod(i * 53.0, 80.0), y + std::fmod(i * 1.3, 2.0)));
  }
  p.restore();
}

void inkPlate(QPainter& p, const QRectF& r, qreal radius) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // Alpha 235 lets a little of what lies behind the plate show through.
  g.setColorAt(0, QColor(0x22, 0x2d, 0x4f, 235));
  g.setColorAt(1, QColor(0x0d, 0x13, 0x28, 235));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  p.restore();
}

void vignette(QPainter& p, const QRectF& r, qreal strength) {
  p.save();
  // Half the diagonal puts the last stop exactly on the corners: 250 for a 300 by 400 rectangle.
  // The inner 55% stays clear.
  QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2);
  g.setColorAt(0, QColor(0, 0, 0, 0));
  g.setColorAt(0.55, QColor(0, 0, 0, 0));
  // Strength must stay within 0 to 1, because an alpha above 255 is not a valid colour.
  g.setColorAt(1, QColor(0, 0, 0, int(255 * strength)));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);
  p.restore();
}

void softShadow(QPainter& p, const QPainterPath& path, qreal offset, int alpha) {
  p.save();
  p.setPen(Qt::NoPen);
  // The farthest and faintest copy goes first, and the overlap darkens the core. Offset 4 and
  // alpha 90 give shifts of (4, 6), (2.7, 4) and (1.3, 2) with alphas 22, 30 and 45.
  for (int i = 3; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, alpha / (i + 1)));
    p.drawPath(path.translated(offset * i / 3.0, offset * i / 2.0));
  }
  p.restore();
}

void disc(QPainter& p, const QPointF& c, qreal radius, const QColor& light, const QColor& dark) {
  p.save();
  // The light sits up and to the left. The opposite rim is about 1.53 radii away from it, beyond
  // the gradient's 1.3, so it is fully dark.
  QRadialGradient g(c + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, radius, radius);
  p.restore();
}

void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline, qreal width) {
  p.save();
  p.setBrush(fill);
  // Half of the stroke falls outside the path; round joins keep sharp tips from growing spikes.
  p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

void arrowBadge(QPainter& p, const QRectF& r, bool up) {
  p.save();
  const QPointF c = r.center();
  const qreal w = r.width(), h = r.height();
  QPainterPath a;
  if (up) {
    a.moveTo(c.x(), r.top());
    a.lineTo(r.right(), c.y());
    a.lineTo(c.x() + w * 0.2, c.y());
    a.lineTo(c.x() + w * 0.2, r.bottom());
    a.lineTo(c.x() - w * 0.2, r.bottom());
    a.lineTo(c.x() - w * 0.2, c.y());
    a.lineTo(r.left(), c.y());
  } else {
    a.moveTo(c.x(), r.bottom());
    a.lineTo(r.right(), c.y());
    a.lineTo(c.x() + w * 0.2, c.y());
    a.lineTo(c.x() + w * 0.2, r.top());
    a.lineTo(c.x() - w * 0.2, r.top());
    a.lineTo(c.x() - w * 0.2, c.y());
    a.lineTo(r.left(), c.y());
  }
  a.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  if (up) {
    g.setColorAt(0, QColor(0x9c, 0xff, 0x8a));
    g.setColorAt(1, QColor(0x16, 0x8a, 0x2a));
  } else {
    g.setColorAt(0, QColor(0xff, 0x7a, 0x6a));
    g.setColorAt(1, QColor(0xa0, 0x12, 0x12));
  }
  softShadow(p, a, 2, 120);
  // The outline is 6% of the height but at least 1.5: a badge 20 high gets 1.5, one 50 high gets
  // 3.
  outlined(p, a, g, QColor(0x10, 0x10, 0x10), std::max<qreal>(1.5, h * 0.06));
  p.restore();
}

QPainterPath star(const QPointF& c, qreal outer, qreal inner, int points) {
  QPainterPath s;
  // Vertices alternate between outer and inner radius, starting at the top because y grows
  // downwards. Five points make ten vertices, 36 degrees apart.
  for (int i = 0; i < points * 2; ++i) {
    const qreal a = -M_PI / 2 + i * M_PI / points;
    const qreal rad = (i % 2) ? inner : outer;
    const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
    if (i == 0)
      s.moveTo(pt);
    else
      s.lineTo(pt);
  }
  s.closeSubpath();
  return s;
}

QPainterPath heartPath(const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath path;
  // Runs from the bottom tip up the left lobe to the notch, then mirrors back down the right. Some
  // control points lie just outside r, but the curve itself stays within it.
  path.moveTo(x + w * 0.5, y + h * 0.97);
  path.cubicTo(x + w * 0.12, y + h * 0.68, x - w * 0.02, y + h * 0.42, x + w * 0.08, y + h * 0.2);
  path.cubicTo(x + w * 0.18, y, x + w * 0.44, y - h * 0.02, x + w * 0.5, y + h * 0.22);
  path.cubicTo(x + w * 0.56, y - h * 0.02, x + w * 0.82, y, x + w * 0.92, y + h * 0.2);
  path.cubicTo(x + w * 1.02, y + h * 0.42, x + w * 0.88, y + h * 0.68, x + w * 0.5, y + h * 0.97);
  path.closeSubpath();
  return path;
}

QPainterPath boltPath(const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath b;
  // The two inward steps, at 0.56 and 0.4 of the height, make the zigzag; being fractions of r,
  // they stretch with it.
  b.moveTo(x + w * 0.62, y);
  b.lineTo(x + w * 0.12, y + h * 0.56);
  b.lineTo(x + w * 0.46, y + h * 0.56);
  b.lineTo(x + w * 0.32, y + h);
  b.lineTo(x + w * 0.9, y + h * 0.4);
  b.lineTo(x + w * 0.55, y + h * 0.4);
  b.lineTo(x + w * 0.75, y);
  b.closeSubpath();
  return b;
}

void centredText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& colour, bool bold) {
  p.save();
  p.setFont(copper(pixelSize, bold));
  p.setPen(QColor(0, 0, 0, 140));
  p.drawText(r.translated(1, 1.5), Qt::AlignCenter, text);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
}

}  // namespace art::kit
