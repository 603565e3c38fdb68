/*
 * Provides the two kinds of building block that the item pictures are composed from. The path
 * builders only return geometry and leave the painter alone; the painting helpers take a path or a
 * centre, choose pen and brush, and draw at once. Later strokes cover earlier ones, so shadows and
 * glows belong before the shapes they support. Apart from glow, which restores the painter, the
 * drawing helpers leave their last pen and brush set.
 */
#include "MotifKit.h"

#include "Palette.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace sandbox::art::kit {

// Round joins keep sharp corners, such as star and flame tips, from growing long spikes. The width
// is in motif units, so it scales with the picture.
QPen outline(qreal width) {
  QPen pen(QColor(0x1a, 0x10, 0x0c, 230), width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// The gradient spans the path's own bounding box, so a shape is shaded alike wherever it stands. A
// line of zero or less means no outline.
void fill(QPainter& p, const QPainterPath& path, const QColor& light, const QColor& dark, qreal line) {
  const QRectF box = path.boundingRect();
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  p.setPen(line > 0 ? outline(line) : QPen(Qt::NoPen));
  p.setBrush(g);
  p.drawPath(path);
}

void metal(QPainter& p, const QPainterPath& path, const QColor& base, qreal line) {
  const QRectF box = path.boundingRect();
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, base.lighter(150));
  g.setColorAt(0.38, base);
  // The brightest stop sits between base at 0.38 and a darker tone at 0.58, which keeps the streak
  // narrow and just before the middle.
  g.setColorAt(0.48, base.lighter(175));
  g.setColorAt(0.58, base.darker(115));
  g.setColorAt(1, base.darker(165));
  p.setPen(line > 0 ? outline(line) : QPen(Qt::NoPen));
  p.setBrush(g);
  p.drawPath(path);
}

void sphere(QPainter& p, const QPointF& centre, qreal radius, const QColor& base, qreal line) {
  // The light's centre is moved up and left: radius 10 at (50, 50) puts it at (46.5, 46), fading
  // over 13 units. The far lower right edge lies about 15 away, so it takes the darkest tone.
  QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
  g.setColorAt(0, base.lighter(175));
  g.setColorAt(0.45, base);
  g.setColorAt(1, base.darker(190));
  p.setPen(line > 0 ? outline(line) : QPen(Qt::NoPen));
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

void glow(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, int alpha) {
  QRadialGradient g(centre, radius);
  // Both ends keep the same colour and differ only in alpha, so the light weakens outwards without
  // changing hue.
  QColor inner = colour, outer = colour;
  inner.setAlpha(alpha);
  outer.setAlpha(0);
  g.setColorAt(0, inner);
  g.setColorAt(1, outer);
  // The light fades to nothing at its edge, so it needs no antialiasing, which is what
  // makes large soft fills slow.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  // Brings back the caller's antialiasing, and with it the pen and brush from before the call.
  p.restore();
}

void gem(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
  QPainterPath stone;
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees turns the octagon so that flat sides, not corners, face up, down,
    // left and right.
    const qreal a = M_PI / 8 + i * M_PI / 4;
    const QPointF at = centre + QPointF(qCos(a), qSin(a)) * radius;
    if (i == 0)
      stone.moveTo(at);
    else
      stone.lineTo(at);
  }
  stone.closeSubpath();
  QRadialGradient g(centre + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.2);
  g.setColorAt(0, colour.lighter(190));
  g.setColorAt(0.5, colour);
  g.setColorAt(1, colour.darker(200));
  // The outline thins with the stone but never below 1: radius 5 gives 1 instead of 0.8, radius 10
  // gives 1.6.
  p.setPen(outline(std::max<qreal>(1, radius * 0.16)));
  p.setBrush(g);
  p.drawPath(stone);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawPath(polygon({centre + QPointF(-radius * 0.55, -radius * 0.15), centre + QPointF(-radius * 0.2, -radius * 0.6),
                      centre + QPointF(0, -radius * 0.25)}));
}

void sparkle(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
  glow(p, centre, radius * 1.2, colour, 120);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(star(centre, radius, radius * 0.22, 4));
}

void glint(QPainter& p, const QPointF& from, const QPointF& to, qreal width, int alpha) {
  p.setPen(QPen(QColor(255, 255, 255, alpha), width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

void cord(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x1a, 0x10, 0x0c, 230), width + 2 * kLine * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(colour.lighter(150), width * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path.translated(-width * 0.12, -width * 0.15));
}

// Call it before painting the shape itself, or the shadow lands on top.
void shadow(QPainter& p, const QPainterPath& path, const QPointF& offset, int alpha) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, alpha));
  p.drawPath(path.translated(offset));
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

QPainterPath ellipse(const QPointF& centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath roundRect(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QPainterPath star(const QPointF& centre, qreal outer, qreal inner, int points, qreal turnDegrees) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const qreal r = (i % 2) ? inner : outer;
    // Corners alternate between the two radii, and the quarter turn back puts the first one
    // straight up, as y grows downwards. With four points the step is 45 degrees. The product with
    // M_PI comes first, so the division isn't an integer one.
    const qreal a = M_PI * i / points - M_PI / 2 + qDegreesToRadians(turnDegrees);
    const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// Only the tip moves by the full lean while the base stays put. The rounded base doesn't quite
// touch bottom: its lowest point is 2 % of the height above it, 1 unit for a flame of 50.
QPainterPath flame(const QPointF& bottom, qreal width, qreal height, qreal lean) {
  const qreal x = bottom.x(), y = bottom.y(), w = width / 2;
  const QPointF tip(x + lean, y - height);
  QPainterPath path;
  path.moveTo(tip);
  path.cubicTo(QPointF(x + lean * 0.3 + w * 0.3, y - height * 0.55), QPointF(x + w * 1.1, y - height * 0.45),
               QPointF(x + w, y - height * 0.2));
  path.cubicTo(QPointF(x + w * 0.95, y + height * 0.04), QPointF(x - w * 0.95, y + height * 0.04),
               QPointF(x - w, y - height * 0.2));
  path.cubicTo(QPointF(x - w * 1.1, y - height * 0.45), QPointF(x + lean * 0.3 - w * 0.1, y - height * 0.6), tip);
  path.closeSubpath();
  return path;
}

QPainterPath heart(const QRectF& r) {
  const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
  QPainterPath path;
  // The outline starts at the notch, runs down the left side to the point at the bottom centre and
  // returns up the right. A 40 x 40 box at (10, 10) has its notch at (30, 21.2) and its point at
  // (30, 50).
  path.moveTo(x + w / 2, y + h * 0.28);
  path.cubicTo(x + w * 0.5, y - h * 0.02, x - w * 0.02, y + h * 0.02, x, y + h * 0.34);
  path.cubicTo(x, y + h * 0.62, x + w * 0.42, y + h * 0.8, x + w / 2, y + h);
  path.cubicTo(x + w * 0.58, y + h * 0.8, x + w, y + h * 0.62, x + w, y + h * 0.34);
  path.cubicTo(x + w * 1.02, y + h * 0.02, x + w * 0.5, y - h * 0.02, x + w / 2, y + h * 0.28);
  path.closeSubpath();
  return path;
}

// This changes the painter's transform and doesn't undo it, so wrap it in save and restore when
// later shapes should stay upright.
void rotateAbout(QPainter& p, const QPointF& centre, qreal degrees) {
  p.translate(centre);
  p.rotate(degrees);
  p.translate(-centre);
}

// The rotation goes into the path and the painter is untouched. Gradients taken from the turned
// path's box keep their light at the top left, whereas rotateAbout would turn the light as well.
QPainterPath turned(const QPainterPath& path, const QPointF& centre, qreal degrees) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  t.translate(-centre.x(), -centre.y());
  return t.map(path);
}

// Each inner flame is smaller, slightly raised and leans less, so it stays within the one behind.
// At height 50 the tips stand 50, 38 and 24 above bottom. Only the outer flame has an outline,
// which lets the inner colours meet without dark lines.
void fire(QPainter& p, const QPointF& bottom, qreal width, qreal height, qreal lean) {
  fill(p, flame(bottom, width, height, lean), QColor(255, 120, 40), QColor(170, 20, 10), kLine * 0.8);
  fill(p, flame(bottom - QPointF(0, height * 0.04), width * 0.7, height * 0.72, lean * 0.7), QColor(255, 200, 70),
       QColor(240, 110, 20), 0);
  fill(p, flame(bottom - QPointF(0, height * 0.06), width * 0.38, height * 0.42, lean * 0.4), QColor(255, 255, 225),
       QColor(255, 220, 90), 0);
}

}  // namespace sandbox::art::kit
