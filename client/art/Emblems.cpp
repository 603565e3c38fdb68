// The medallions of the character creation choices.
#include "Art.h"
#include "ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art::kit {

namespace {

// Near-black brown for the outlines and for the broad strokes laid under lighter ones, so that a
// symbol stands out on a light tint as well as on a dark one.
const QColor kLine(0x1c, 0x12, 0x06);
const QColor kIvory(0xfb, 0xf3, 0xdc);

// Paints the base that addEmblem puts under a symbol: shadow first, then the disc, then two gold
// rings over its edge. The radius comes from the width alone, so r has to be square. For the
// registered 200 by 200 size it is 92, which leaves 8 units on each side for the shadow and the
// outer ring.
void medal(QPainter& p, const QRectF& r, const QColor& tint) {
  const QPointF c = r.center();
  const qreal rad = r.width() * 0.46;
  QPainterPath d;
  d.addEllipse(c, rad, rad);
  softShadow(p, d, 5, 130);
  // One tint gives both colours of the disc: lighter(160) multiplies its HSV value by 1.6 and
  // darker(250) divides it by 2.5, so a new emblem needs just a middle tone.
  disc(p, c, rad, tint.lighter(160), tint.darker(250));
  goldBorder(p, QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), rad, 6);
  // The corner radius is half the side of the rectangle, which turns the rounded border into a
  // circle. This inner ring lies at 0.84 of the disc radius, about 77 units for a 200 wide emblem.
  goldBorder(p, QRectF(c.x() - rad * 0.84, c.y() - rad * 0.84, rad * 1.68, rad * 1.68), rad * 0.84, 2);
}

// Strokes the whole sign twice with the same geometry, first wide and dark, then narrower in
// ivory. At width 200 the pens are 17 and 10 units, leaving a dark rim of 3.5 on either side.
// Finishing the dark pass before the ivory one keeps dark edges from cutting through the joins.
void sexSign(QPainter& p, const QRectF& r, bool male) {
  const QPointF c =
      r.center() + (male ? QPointF(-r.width() * 0.05, r.height() * 0.05) : QPointF(0, -r.height() * 0.06));
  // The ring is moved off centre against the pull of its arrow or stem, so the whole sign looks
  // centred. At 200 the radius is 34: the stem of the second form ends 62.8 below the middle of r,
  // while its ring reaches 46 above it.
  const qreal rad = r.width() * 0.17;
  for (int pass = 0; pass < 2; ++pass) {
    p.setPen(QPen(pass ? kIvory : kLine, pass ? r.width() * 0.05 : r.width() * 0.085, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rad, rad);
    if (male) {
      // An offset of 0.7 on both axes is 0.99 of the radius away from the centre, so the shaft
      // starts on the ring. It runs at 45 degrees, which is why one barb is horizontal and the
      // other vertical.
      const QPointF a = c + QPointF(rad * 0.7, -rad * 0.7), b = c + QPointF(rad * 1.9, -rad * 1.9);
      p.drawLine(a, b);
      p.drawLine(b, b + QPointF(-rad * 0.8, 0));
      p.drawLine(b, b + QPointF(0, rad * 0.8));
    } else {
      p.drawLine(c + QPointF(0, rad), c + QPointF(0, rad * 2.2));
      p.drawLine(c + QPointF(-rad * 0.6, rad * 1.6), c + QPointF(rad * 0.6, rad * 1.6));
    }
  }
}

// The outline uses fractions of r and is mirrored about x = 0.5: a change to a point on the left,
// such as 0.26, needs the same change at its partner, 0.74.
void crown(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath c;
  c.moveTo(x + w * 0.26, y + h * 0.64);
  c.lineTo(x + w * 0.22, y + h * 0.34);
  c.lineTo(x + w * 0.38, y + h * 0.48);
  c.lineTo(x + w * 0.5, y + h * 0.28);
  c.lineTo(x + w * 0.62, y + h * 0.48);
  c.lineTo(x + w * 0.78, y + h * 0.34);
  c.lineTo(x + w * 0.74, y + h * 0.64);
  c.closeSubpath();
  // The gradient spans the whole of r, not just the crown, so its stops are pulled in to 0.3 and
  // 0.7. The top point at 0.28 gets the pure pale colour, and the base at 0.64 is 85 percent of
  // the way to kGoldDark.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.3, QColor(0xff, 0xf2, 0xa0));
  g.setColorAt(0.7, kGoldDark);
  outlined(p, c, g, kLine, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd0, 0x20, 0x30));
  // Both radii use the width, which keeps the jewel round even if r is not square.
  p.drawEllipse(QPointF(x + w * 0.5, y + h * 0.56), w * 0.035, w * 0.035);
}

void leaf(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath l;
  l.moveTo(x + w * 0.5, y + h * 0.2);
  l.cubicTo(x + w * 0.8, y + h * 0.35, x + w * 0.75, y + h * 0.65, x + w * 0.5, y + h * 0.8);
  // The second curve mirrors the first and ends on the starting point, so the outline is closed
  // without closeSubpath.
  l.cubicTo(x + w * 0.25, y + h * 0.65, x + w * 0.2, y + h * 0.35, x + w * 0.5, y + h * 0.2);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(0xb0, 0xf0, 0x80));
  g.setColorAt(1, QColor(0x20, 0x70, 0x20));
  outlined(p, l, g, kLine, 3);
  p.setPen(QPen(kLine, 2));
  // The vein runs on to 0.86, past the lower tip of the blade at 0.8, and the part that sticks out
  // forms the stalk.
  p.drawLine(QPointF(x + w * 0.5, y + h * 0.26), QPointF(x + w * 0.5, y + h * 0.86));
}

// The handle goes first because its top, at 0.34, lies under the head, which reaches down to 0.38.
// Corner radii and outline widths are in plain units and do not grow with r.
void hammer(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath handle;
  handle.addRoundedRect(QRectF(x + w * 0.47, y + h * 0.34, w * 0.06, h * 0.46), 3, 3);
  outlined(p, handle, QColor(0x8a, 0x5a, 0x2a), kLine, 2.5);
  QPainterPath head;
  head.addRoundedRect(QRectF(x + w * 0.28, y + h * 0.22, w * 0.44, h * 0.16), 4, 4);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(0xf0, 0xf4, 0xfa));
  g.setColorAt(1, QColor(0x6a, 0x74, 0x88));
  outlined(p, head, g, kLine, 3);
}

void door(QPainter& p, const QRectF& r) {
  // A round green door in a hill.
  const QPointF c(r.center().x(), r.center().y() + r.height() * 0.04);
  disc(p, c, r.width() * 0.24, QColor(0x70, 0xc0, 0x50), QColor(0x1c, 0x5a, 0x1c));
  p.setPen(QPen(kLine, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r.width() * 0.24, r.width() * 0.24);
  p.setPen(QPen(QColor(0x0c, 0x30, 0x0c), 1.5));
  for (int i = -2; i <= 2; ++i)
    p.drawLine(c + QPointF(i * r.width() * 0.08, -r.width() * 0.22),
               c + QPointF(i * r.width() * 0.08, r.width() * 0.22));
  // The knob covers 0.07 to 0.13 of the width right of the centre, across the board line at 0.08,
  // so it has to be painted after the boards.
  disc(p, c + QPointF(r.width() * 0.1, 0), r.width() * 0.03, QColor(0xff, 0xf0, 0xa0), kGoldDark);
}

// The disc radius of 0.16 stays below the inner radius of the star, 0.2, so the twelve rays keep
// their full shape around it.
void sun(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  outlined(p, star(c, r.width() * 0.32, r.width() * 0.2, 12), QColor(0xff, 0xe8, 0x70), kLine, 2.5);
  disc(p, c, r.width() * 0.16, QColor(0xff, 0xff, 0xe0), QColor(0xf0, 0xa0, 0x20));
}

void balance(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const qreal rad = r.width() * 0.26;
  p.setPen(QPen(kLine, 3));
  p.setBrush(kIvory);
  p.drawEllipse(c, rad, rad);
  // Three arcs bound the dark half. Angles are in degrees, counterclockwise from three o'clock.
  // The first runs from the top down the left side to the bottom, the second returns to the centre
  // by the left of the lower small circle, and the third reaches the top by the right of the upper
  // one. Each arc starts where the last one ended, so arcTo adds no straight joining line.
  QPainterPath dark;
  dark.moveTo(c + QPointF(0, -rad));
  dark.arcTo(QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), 90, 180);
  dark.arcTo(QRectF(c.x() - rad / 2, c.y(), rad, rad), 270, -180);
  dark.arcTo(QRectF(c.x() - rad / 2, c.y() - rad, rad, rad), 270, 180);
  p.setBrush(QColor(0x10, 0x14, 0x24));
  p.setPen(Qt::NoPen);
  p.drawPath(dark);
  // The dark shape has covered the inner half of the first rim on the left, so the circle is
  // stroked again, this time without a fill.
  p.setPen(QPen(kLine, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, rad, rad);
}

void horns(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath s;
  s.addEllipse(QRectF(x + w * 0.32, y + h * 0.34, w * 0.36, h * 0.36));
  QPainterPath hl, hr;
  hl.moveTo(x + w * 0.36, y + h * 0.42);
  hl.quadTo(x + w * 0.2, y + h * 0.3, x + w * 0.26, y + h * 0.16);
  hl.quadTo(x + w * 0.34, y + h * 0.3, x + w * 0.44, y + h * 0.36);
  hl.closeSubpath();
  hr.moveTo(x + w * 0.64, y + h * 0.42);
  hr.quadTo(x + w * 0.8, y + h * 0.3, x + w * 0.74, y + h * 0.16);
  hr.quadTo(x + w * 0.66, y + h * 0.3, x + w * 0.56, y + h * 0.36);
  hr.closeSubpath();
  // Both horns are painted before the head, whose ellipse contains their base corners and hides
  // the seam. The right horn is the left one with x replaced by 1 - x.
  outlined(p, hl, QColor(0xe0, 0xd0, 0xb0), kLine, 2.5);
  outlined(p, hr, QColor(0xe0, 0xd0, 0xb0), kLine, 2.5);
  outlined(p, s, QColor(0x90, 0x10, 0x18), kLine, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd0, 0x30));
  p.drawEllipse(QPointF(x + w * 0.44, y + h * 0.5), w * 0.035, w * 0.025);
  p.drawEllipse(QPointF(x + w * 0.56, y + h * 0.5), w * 0.035, w * 0.025);
}

using Symbol = void (*)(QPainter&, const QRectF&);

// The painter runs later, after this call has returned, so it captures the tint and the function
// pointer by value. Adding a name that is already present replaces the earlier entry.
void addEmblem(Registry& reg, const QString& name, const QColor& tint, Symbol s) {
  reg[name] = PictureArt{QSizeF(200, 200),
                         [tint, s](QPainter& p, const QRectF& r) {
                           // The medal is opaque in the middle and has to come before the symbol.
                           medal(p, r, tint);
                           s(p, r);
                         },
                         false};
}

}  // namespace

// Symbol is a plain function pointer with two parameters. The two forms of sexSign need a third,
// so they are wrapped in lambdas, which must stay without captures to convert to that pointer
// type.
void addEmblems(Registry& r) {
  addEmblem(r, "man", QColor(0x30, 0x50, 0xa0), [](QPainter& p, const QRectF& q) { sexSign(p, q, true); });
  addEmblem(r, "woman", QColor(0x90, 0x30, 0x70), [](QPainter& p, const QRectF& q) { sexSign(p, q, false); });
  addEmblem(r, "human", QColor(0x30, 0x40, 0x80), crown);
  addEmblem(r, "elf", QColor(0x20, 0x60, 0x40), leaf);
  addEmblem(r, "dwarf", QColor(0x70, 0x40, 0x20), hammer);
  addEmblem(r, "hobbit", QColor(0x50, 0x60, 0x20), door);
  addEmblem(r, "good", QColor(0x60, 0x70, 0xb0), sun);
  addEmblem(r, "neutral", QColor(0x50, 0x50, 0x58), balance);
  addEmblem(r, "evil", QColor(0x50, 0x10, 0x18), horns);
}

}  // namespace art::kit
