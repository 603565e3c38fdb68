// Icons: gold coin, title, VS seal, the item-kind symbols of the filters, guild crest, result crests.
#include "Art.h"
#include "ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art::kit {

namespace {

// Dark outline for the symbols, and the wide understroke of the finger ring, the laurel stems and
// the strike of lostSignal.
const QColor kLine(0x1c, 0x12, 0x06);

// The gradient is fixed to the top and bottom of r, not to the shape being filled. A small shape
// inside r therefore shows just the part of the ramp at its own height.
QLinearGradient goldFill(const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xff, 0xf2, 0xa0));
  g.setColorAt(0.5, kGold);
  g.setColorAt(1, QColor(0x9a, 0x6c, 0x12));
  return g;
}

// Runs from corner to corner, so parts of one symbol filled with the same r share a single light
// from the top left.
QLinearGradient steelFill(const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(0xf4, 0xf6, 0xfa));
  g.setColorAt(1, QColor(0x7a, 0x84, 0x98));
  return g;
}

// Radii derive from the width: at 48 the coin has a radius of 21.1, with the inner ring at 0.72 of
// that. The star reaches 0.45 and so stays clear of the ring.
void coin(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const qreal rad = r.width() * 0.44;
  QPainterPath d;
  d.addEllipse(c, rad, rad);
  softShadow(p, d, 2, 110);
  outlined(p, d, goldFill(r), kLine, 2);
  p.setPen(QPen(QColor(0x9a, 0x6c, 0x12), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, rad * 0.72, rad * 0.72);
  outlined(p, star(c, rad * 0.45, rad * 0.2, 5), QColor(0xff, 0xf4, 0xc0), QColor(0x9a, 0x6c, 0x12), 1.5);
}

// Paints from back to front: blades, ribbon shadow, ribbon, inner border, then the lettering.
void title(QPainter& p, const QRectF& r) {
  // The game's name on a ribbon, with two crossed blades behind it.
  const QPointF c = r.center();
  for (int s : {-1, 1}) {
    p.save();
    p.translate(c + QPointF(0, -r.height() * 0.05));
    // The two values of s turn the same upright blade 28 degrees to either side of a shared point.
    // The hilt is drawn under the same transform and turns with it.
    p.rotate(s * 28);
    QPainterPath blade;
    blade.addRoundedRect(QRectF(-r.width() * 0.02, -r.height() * 0.48, r.width() * 0.04, r.height() * 0.8), 6, 6);
    outlined(p, blade, steelFill(r), kLine, 2);
    QPainterPath hilt;
    hilt.addRoundedRect(QRectF(-r.width() * 0.08, r.height() * 0.3, r.width() * 0.16, r.height() * 0.05), 4, 4);
    outlined(p, hilt, goldFill(r), kLine, 2);
    p.restore();
  }
  // The rest of the layout hangs on this rectangle. At 800 by 260 it is 736 by 104, starting at
  // (32, 78).
  const QRectF ribbon(r.left() + r.width() * 0.04, r.top() + r.height() * 0.3, r.width() * 0.92, r.height() * 0.4);
  QPainterPath rib;
  rib.moveTo(ribbon.topLeft());
  rib.lineTo(ribbon.topRight());
  // The middle of each end is pulled in by 0.3 of the ribbon height, 31.2 units here, which cuts
  // the swallowtail.
  rib.lineTo(ribbon.right() - ribbon.height() * 0.3, ribbon.center().y());
  rib.lineTo(ribbon.bottomRight());
  rib.lineTo(ribbon.bottomLeft());
  rib.lineTo(ribbon.left() + ribbon.height() * 0.3, ribbon.center().y());
  rib.closeSubpath();
  softShadow(p, rib, 5, 140);
  QLinearGradient rg(ribbon.topLeft(), ribbon.bottomLeft());
  rg.setColorAt(0, QColor(0xb8, 0x22, 0x2c));
  rg.setColorAt(1, QColor(0x5a, 0x06, 0x10));
  outlined(p, rib, rg, kLine, 2.5);
  // The inset of 0.32 of the height is slightly more than the notch depth of 0.3, so the border
  // does not cross the cut ends.
  goldBorder(p, ribbon.adjusted(ribbon.height() * 0.32, 6, -ribbon.height() * 0.32, -6), 4, 2);
  p.save();
  // The size follows the ribbon height: 104 * 0.62 is 64.48, cut to 64 by the cast. A longer name
  // is not shrunk to fit the width.
  QFont f = copper(int(ribbon.height() * 0.62), true);
  // Percentage spacing counts 100 as normal, so 108 sets the letters slightly apart.
  f.setLetterSpacing(QFont::PercentageSpacing, 108);
  p.setFont(f);
  p.setPen(QColor(0, 0, 0, 160));
  const QString name = QString::fromLatin1(kGameName).toUpper();
  // The translucent black copy, moved by (2, 3), has to come before the gold text, for which it is
  // the shadow.
  p.drawText(ribbon.translated(2, 3), Qt::AlignCenter, name);
  QLinearGradient tg(ribbon.topLeft(), ribbon.bottomLeft());
  tg.setColorAt(0.2, QColor(0xff, 0xf6, 0xc0));
  tg.setColorAt(0.8, kGold);
  // Text is painted with the pen, so the gradient goes in through the brush of the pen; setting
  // the painter's brush would not colour the letters.
  p.setPen(QPen(QBrush(tg), 1));
  p.drawText(ribbon, Qt::AlignCenter, name);
  p.restore();
}

// The inner radius of 0.78 makes sixteen shallow points, and the gold ring at 0.74 fits just
// inside their valleys. At 220 wide these are about 79 and 75 units. The letters come last, on
// top.
void versusSeal(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const qreal rad = r.width() * 0.46;
  const QPainterPath s = star(c, rad, rad * 0.78, 16);
  softShadow(p, s, 5, 150);
  QRadialGradient g(c, rad);
  g.setColorAt(0, QColor(0xd0, 0x30, 0x30));
  g.setColorAt(1, QColor(0x40, 0x04, 0x08));
  outlined(p, s, g, kLine, 3);
  goldBorder(p, QRectF(c.x() - rad * 0.74, c.y() - rad * 0.74, rad * 1.48, rad * 1.48), rad * 0.74, 4);
  centredText(p, r, QStringLiteral("VS"), int(r.height() * 0.4), kGold);
}

// The item-kind symbols, each on a small ink medallion.
void medallion(QPainter& p, const QRectF& r) {
  disc(p, r.center(), r.width() * 0.46, QColor(0x3a, 0x48, 0x7a), QColor(0x0a, 0x0e, 0x1e));
  // An inset of 0.04 on each side leaves a half width of 0.46, the same as the disc, so the border
  // lies on its edge. The vertical insets use the width too, which assumes a square r.
  goldBorder(p, r.adjusted(r.width() * 0.04, r.width() * 0.04, -r.width() * 0.04, -r.width() * 0.04), r.width() * 0.46,
             2);
}

void helmet(QPainter& p, const QRectF& r) {
  QPainterPath h;
  h.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.7);
  // One curve forms the dome. Its control points are at 0.2 of the height, but the curve only
  // rises to 0.325, halfway along. The lines that follow cut the face opening between 0.4 and 0.6
  // of the width.
  h.cubicTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.2, r.left() + r.width() * 0.8,
            r.top() + r.height() * 0.2, r.left() + r.width() * 0.78, r.top() + r.height() * 0.7);
  h.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7);
  h.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.5);
  h.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.5);
  h.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.7);
  h.closeSubpath();
  outlined(p, h, steelFill(r), kLine, 2);
}

void amulet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kGold, 2.5));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. From 180
  // over another 180 degrees gives the lower half, a chain hanging from its two ends. Its lowest
  // point, at 0.65 of the height, lies behind the gem, which starts at 0.52 and is therefore
  // painted afterwards.
  p.drawArc(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.15, r.width() * 0.5, r.height() * 0.5),
            180 * 16, 180 * 16);
  QPainterPath gem;
  const QPointF c(r.center().x(), r.top() + r.height() * 0.66);
  gem.moveTo(c + QPointF(0, -r.height() * 0.14));
  gem.lineTo(c + QPointF(r.width() * 0.11, 0));
  gem.lineTo(c + QPointF(0, r.height() * 0.16));
  gem.lineTo(c + QPointF(-r.width() * 0.11, 0));
  gem.closeSubpath();
  outlined(p, gem, QColor(0x50, 0xc8, 0xff), kLine, 2);
}

// The outline goes clockwise from the left side of the neck and is mirrored about x = 0.5, so
// points have to be moved in pairs, such as 0.18 and 0.82.
void armour(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath a;
  a.moveTo(x + w * 0.3, y + h * 0.22);
  a.lineTo(x + w * 0.42, y + h * 0.28);
  a.lineTo(x + w * 0.58, y + h * 0.28);
  a.lineTo(x + w * 0.7, y + h * 0.22);
  a.lineTo(x + w * 0.82, y + h * 0.36);
  a.lineTo(x + w * 0.7, y + h * 0.44);
  a.lineTo(x + w * 0.68, y + h * 0.78);
  a.lineTo(x + w * 0.32, y + h * 0.78);
  a.lineTo(x + w * 0.3, y + h * 0.44);
  a.lineTo(x + w * 0.18, y + h * 0.36);
  a.closeSubpath();
  outlined(p, a, steelFill(r), kLine, 2);
}

void fist(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath g;
  g.addRoundedRect(QRectF(x + w * 0.28, y + h * 0.3, w * 0.44, h * 0.3), 6, 6);
  g.addRoundedRect(QRectF(x + w * 0.34, y + h * 0.58, w * 0.32, h * 0.18), 3, 3);
  // Hand and cuff overlap between 0.58 and 0.6 of the height. Merging them with simplified() gives
  // a single outline; without it the inner edges would be stroked and the default odd-even fill
  // would leave the overlap empty.
  outlined(p, g.simplified(), steelFill(r), kLine, 2);
  p.setPen(QPen(kLine, 1.5));
  // Three lines at 0.39, 0.5 and 0.61 divide the hand, 0.44 wide, into four fingers of 0.11.
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(x + w * (0.28 + 0.11 * i), y + h * 0.3), QPointF(x + w * (0.28 + 0.11 * i), y + h * 0.45));
}

// The blade is painted first, because its end at 0.64 lies under the guard that starts at 0.62.
// Guard and grip share one path and meet at 0.69 without overlapping, so the odd-even fill leaves
// no gap between them.
void sword(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath s;
  s.addRect(QRectF(x + w * 0.46, y + h * 0.14, w * 0.08, h * 0.5));
  outlined(p, s, steelFill(r), kLine, 1.5);
  QPainterPath g;
  g.addRoundedRect(QRectF(x + w * 0.32, y + h * 0.62, w * 0.36, h * 0.07), 2, 2);
  g.addRect(QRectF(x + w * 0.47, y + h * 0.69, w * 0.06, h * 0.16));
  outlined(p, g, goldFill(r), kLine, 1.5);
}

void ring(QPainter& p, const QRectF& r) {
  // The band is set 6 percent lower to make room for the stone on top.
  const QPointF c(r.center().x(), r.center().y() + r.height() * 0.06);
  p.setPen(QPen(kLine, r.width() * 0.12));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r.width() * 0.2, r.width() * 0.2);
  // The gold stroke lies on a wider dark one of the same radius. At 64 the pens are 7.7 and 5.1
  // units wide, which leaves an outline of about 1.3 both inside and outside the band.
  p.setPen(QPen(QBrush(goldFill(r)), r.width() * 0.08));
  p.drawEllipse(c, r.width() * 0.2, r.width() * 0.2);
  outlined(p, star(c - QPointF(0, r.width() * 0.22), r.width() * 0.1, r.width() * 0.05, 4), QColor(0xff, 0x50, 0x70),
           kLine, 1.5);
}

// Straight lines form the shaft and the sole, and the single curve rounds the instep down to the
// toe. The heel at 0.3 stands slightly behind the shaft at 0.34.
void boot(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath b;
  b.moveTo(x + w * 0.34, y + h * 0.2);
  b.lineTo(x + w * 0.56, y + h * 0.2);
  b.lineTo(x + w * 0.56, y + h * 0.56);
  b.cubicTo(x + w * 0.7, y + h * 0.58, x + w * 0.78, y + h * 0.64, x + w * 0.78, y + h * 0.78);
  b.lineTo(x + w * 0.3, y + h * 0.78);
  b.closeSubpath();
  outlined(p, b, QColor(0xa8, 0x6a, 0x32), kLine, 2);
}

void orb(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  disc(p, c, r.width() * 0.22, QColor(0xf0, 0xd0, 0xff), QColor(0x5a, 0x18, 0xa0));
  p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
  p.setBrush(Qt::NoBrush);
  // The flat ellipse is wider than the ball, 0.3 against 0.22, so it shows on both sides as a
  // translucent band around it.
  p.drawEllipse(c, r.width() * 0.3, r.width() * 0.12);
}

// The rolls are painted after the sheet and cover its ends: the sheet runs from 0.26 to 0.74 of
// the height, the rolls from 0.2 to 0.29 and from 0.7 to 0.79. The writing, at 0.38, 0.48 and
// 0.58, stays between them.
void scroll(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath s;
  s.addRoundedRect(QRectF(x + w * 0.28, y + h * 0.26, w * 0.44, h * 0.48), 3, 3);
  outlined(p, s, kParchment, kLine, 2);
  QPainterPath rolls;
  rolls.addRoundedRect(QRectF(x + w * 0.22, y + h * 0.2, w * 0.56, h * 0.09), 4, 4);
  rolls.addRoundedRect(QRectF(x + w * 0.22, y + h * 0.7, w * 0.56, h * 0.09), 4, 4);
  outlined(p, rolls, QColor(0xc8, 0x9a, 0x50), kLine, 1.5);
  p.setPen(QPen(QColor(0x80, 0x20, 0x20), 1.5));
  for (int i = 0; i < 3; ++i)
    p.drawLine(QPointF(x + w * 0.34, y + h * (0.38 + i * 0.1)), QPointF(x + w * 0.66, y + h * (0.38 + i * 0.1)));
}

// Used as an item symbol and also by guildCrest, which passes a larger rectangle. A change to
// these fractions moves the edge of the crest as well.
void shield(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath s;
  s.moveTo(x + w * 0.5, y + h * 0.18);
  s.lineTo(x + w * 0.76, y + h * 0.26);
  s.cubicTo(x + w * 0.76, y + h * 0.56, x + w * 0.66, y + h * 0.72, x + w * 0.5, y + h * 0.82);
  s.cubicTo(x + w * 0.34, y + h * 0.72, x + w * 0.24, y + h * 0.56, x + w * 0.24, y + h * 0.26);
  s.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0x70, 0x9c, 0xe8));
  g.setColorAt(1, QColor(0x1c, 0x3a, 0x80));
  outlined(p, s, g, kLine, 2);
}

// The notch and the star share x = 0.53, the middle of the cloth between 0.32 and 0.74. The cloth
// starts just right of the pole at 0.3.
void banner(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  p.setPen(QPen(kLine, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x + w * 0.3, y + h * 0.16), QPointF(x + w * 0.3, y + h * 0.84));
  QPainterPath f;
  f.moveTo(x + w * 0.32, y + h * 0.2);
  f.lineTo(x + w * 0.74, y + h * 0.2);
  f.lineTo(x + w * 0.74, y + h * 0.6);
  f.lineTo(x + w * 0.53, y + h * 0.5);
  f.lineTo(x + w * 0.32, y + h * 0.6);
  f.closeSubpath();
  outlined(p, f, QColor(0xc0, 0x20, 0x2c), kLine, 2);
  outlined(p, star(QPointF(x + w * 0.53, y + h * 0.34), w * 0.08, w * 0.035, 5), kGold, kLine, 1);
}

// Every kind: four small gems together, a sign that reads in any language.
void allKinds(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  // Neighbouring centres are 0.26 of the width apart and a gem is 0.2 wide, so a gap of 0.06
  // remains, nearly 4 units at 64. Making half as large as step would let the corners touch.
  const qreal step = r.width() * 0.13, half = r.width() * 0.1;
  for (const QPointF d : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
    const QPointF g = c + d * step;
    QPainterPath gem;
    gem.moveTo(g + QPointF(0, -half));
    gem.lineTo(g + QPointF(half, 0));
    gem.lineTo(g + QPointF(0, half));
    gem.lineTo(g + QPointF(-half, 0));
    gem.closeSubpath();
    outlined(p, gem, kGold, kLine, 1.2);
  }
}

using Symbol = void (*)(QPainter&, const QRectF&);

// Works like a factory for the small filter icons: the stored painter keeps a copy of the function
// pointer, since it runs after this call has returned, and puts the symbol on the shared
// medallion.
void addKind(Registry& reg, const QString& name, Symbol s) {
  reg[name] = PictureArt{QSizeF(64, 64),
                         [s](QPainter& p, const QRectF& r) {
                           // The disc would hide the symbol if the order were reversed.
                           medallion(p, r);
                           s(p, r);
                         },
                         false};
}

void guildCrest(QPainter& p, const QRectF& r) {
  // The shield fills just the middle of its rectangle, so r is enlarged to 1.4 times its size. The
  // drawn shape still fits: its sides go from 0.24 and 0.76 to about 0.14 and 0.86 of r, and its
  // bottom tip from 0.82 to about 0.95.
  shield(p, r.adjusted(-r.width() * 0.2, -r.height() * 0.2, r.width() * 0.2, r.height() * 0.2));
  outlined(p, star(QPointF(r.center().x(), r.center().y() - r.height() * 0.04), r.width() * 0.16, r.width() * 0.07, 5),
           goldFill(r), kLine, 2);
}

// A wreath of pointed leaves in pairs along two curved stems, a star in the middle.
void laurel(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const qreal rad = r.width() * 0.38;
  const qreal len = r.width() * 0.15, wid = r.width() * 0.05;
  // One leaf is built with its base at the origin and its tip along the x axis, so that translate
  // and rotate can place it on the stem. At 260 wide it is 39 units long.
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.quadTo(len * 0.5, -wid, len, 0);
  leaf.quadTo(len * 0.5, wid, 0, 0);
  // The gradient is given in the leaf's own coordinates and therefore turns with it.
  QLinearGradient leafFill(0, -wid, 0, wid);
  leafFill.setColorAt(0, QColor(0xff, 0xf0, 0xa0));
  leafFill.setColorAt(1, kGoldDark);
  // With y pointing down, angles grow clockwise and M_PI / 2 is the bottom of the circle. The
  // stems start from there, with side choosing the direction.
  auto point = [&](qreal a) { return QPointF(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a)); };
  for (int side : {-1, 1}) {
    QPainterPath stem;
    stem.moveTo(point(M_PI / 2 + side * 0.2));
    // The stem is a chain of short lines from 0.2 to 2.6 radians away from the bottom. Both stems
    // together leave a gap of 0.4 radians below and about 1.08, some 62 degrees, at the top.
    for (qreal t = 0.2; t <= 2.62; t += 0.06) stem.lineTo(point(M_PI / 2 + side * t));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLine, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(QPen(kGoldDark, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    for (int i = 0; i < 7; ++i) {
      // Seven pairs sit at 0.35 to 2.51 radians, inside the range of the stem, so no leaf is
      // rooted beyond its ends.
      const qreal a = M_PI / 2 + side * (0.35 + i * 0.36);
      // Along the stem, towards its tip.
      const qreal along = qRadiansToDegrees(std::atan2(std::cos(a) * side, -std::sin(a) * side));
      for (int k : {-1, 1}) {
        p.save();
        p.translate(point(a));
        // The two values of k spread the pair 38 degrees to either side of the stem's direction.
        p.rotate(along + k * 38);
        p.setPen(QPen(kLine, 1.4));
        p.setBrush(leafFill);
        p.drawPath(leaf);
        p.setPen(QPen(QColor(0x8a, 0x66, 0x18), 1));
        p.drawLine(QPointF(len * 0.12, 0), QPointF(len * 0.85, 0));
        p.restore();
      }
    }
  }
  // The star is independent of the stems: its points reach 0.2 of the width, well inside the
  // wreath radius of 0.38.
  outlined(p, star(c, r.width() * 0.2, r.width() * 0.09, 5), goldFill(r), kLine, 2);
}

// A sword snapped above the guard: hilt and stump, the tip fallen beside them, a few shards.
void brokenSword(QPainter& p, const QRectF& r) {
  // Both axes are measured in widths, so the drawing expects a square r.
  const qreal w = r.width();
  // The steel and gold gradients need a rectangle around the new origin, because the pieces are
  // drawn after a translate and a rotate.
  const QRectF local(-0.25 * w, -0.3 * w, 0.5 * w, 0.7 * w);
  p.save();
  p.translate(r.center() + QPointF(0.02 * w, -0.06 * w));
  // The negative angle turns the sword counterclockwise, so the broken end leans to the upper left
  // and the hilt to the lower right.
  p.rotate(-32);
  QPainterPath stump;
  stump.moveTo(-0.045 * w, 0.14 * w);
  // From here to the far edge the points alternate in height to give the jagged break; negative y
  // points towards the missing tip.
  stump.lineTo(-0.045 * w, -0.1 * w);
  stump.lineTo(-0.015 * w, -0.07 * w);
  stump.lineTo(0.008 * w, -0.14 * w);
  stump.lineTo(0.025 * w, -0.085 * w);
  stump.lineTo(0.045 * w, -0.11 * w);
  stump.lineTo(0.045 * w, 0.14 * w);
  stump.closeSubpath();
  outlined(p, stump, steelFill(local), kLine, 2);
  p.setPen(QPen(QColor(0x8a, 0x94, 0xa8), 2));
  p.drawLine(QPointF(0, 0.12 * w), QPointF(0, -0.05 * w));
  QPainterPath grip;
  grip.addRoundedRect(QRectF(-0.03 * w, 0.185 * w, 0.06 * w, 0.15 * w), 3, 3);
  outlined(p, grip, QColor(0x6a, 0x40, 0x1c), kLine, 2);
  p.setPen(QPen(QColor(0x3a, 0x20, 0x0a), 1.5));
  // The loop variable is a fraction of w and is scaled at drawing time. The right end lies 0.015
  // lower, which slants the wrapping of the grip.
  for (qreal y = 0.21; y < 0.33; y += 0.03) p.drawLine(QPointF(-0.03 * w, y * w), QPointF(0.03 * w, (y + 0.015) * w));
  QPainterPath guard;
  guard.moveTo(-0.19 * w, 0.125 * w);
  guard.quadTo(0, 0.17 * w, 0.19 * w, 0.125 * w);
  guard.lineTo(0.19 * w, 0.165 * w);
  guard.quadTo(0, 0.21 * w, -0.19 * w, 0.165 * w);
  guard.closeSubpath();
  guard.addEllipse(QPointF(-0.2 * w, 0.145 * w), 0.028 * w, 0.028 * w);
  guard.addEllipse(QPointF(0.2 * w, 0.145 * w), 0.028 * w, 0.028 * w);
  // The pommel spans 0.325 to 0.415 and covers the end of the grip at 0.335, one reason why this
  // path is painted after the grip.
  guard.addEllipse(QPointF(0, 0.37 * w), 0.045 * w, 0.045 * w);
  outlined(p, guard, goldFill(local), kLine, 2);
  p.restore();

  // The fallen tip, lying below the break.
  p.save();
  p.translate(r.center() + QPointF(-0.16 * w, 0.26 * w));
  // A turn of 100 degrees counterclockwise lays the piece down, its point to the left and slightly
  // downwards.
  p.rotate(-100);
  QPainterPath tip;
  // The jagged end is at positive y here, facing away from the point. The half width of 0.045 is
  // the same as that of the stump, so both read as parts of one blade.
  tip.moveTo(-0.045 * w, 0.1 * w);
  tip.lineTo(-0.02 * w, 0.135 * w);
  tip.lineTo(0.004 * w, 0.075 * w);
  tip.lineTo(0.025 * w, 0.12 * w);
  tip.lineTo(0.045 * w, 0.095 * w);
  tip.lineTo(0.045 * w, -0.13 * w);
  tip.lineTo(0, -0.22 * w);
  tip.lineTo(-0.045 * w, -0.13 * w);
  tip.closeSubpath();
  outlined(p, tip, steelFill(local), kLine, 2);
  p.setPen(QPen(QColor(0x8a, 0x94, 0xa8), 2));
  p.drawLine(QPointF(0, 0.07 * w), QPointF(0, -0.15 * w));
  p.restore();

  // Corner offsets from the centre of r, in widths. They are used after the restore, so they are
  // not rotated. The broken end of the stump comes to rest near (-0.05, -0.18), and the three
  // triangles lie just beyond it.
  const QPointF shards[][3] = {{{-0.12, -0.25}, {-0.09, -0.28}, {-0.085, -0.24}},
                               {{-0.17, -0.17}, {-0.14, -0.19}, {-0.15, -0.145}},
                               {{-0.06, -0.31}, {-0.035, -0.325}, {-0.04, -0.29}}};
  for (const auto& sh : shards) {
    QPainterPath shard;
    shard.moveTo(r.center() + sh[0] * w);
    shard.lineTo(r.center() + sh[1] * w);
    shard.lineTo(r.center() + sh[2] * w);
    shard.closeSubpath();
    outlined(p, shard, QColor(0xd8, 0xdc, 0xe6), kLine, 1.5);
  }
}

// The reconnect screen's sign: signal arcs on a dark disc, struck through.
void lostSignal(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const qreal rad = r.width() * 0.46;
  disc(p, c, rad, QColor(0x3a, 0x48, 0x78), QColor(0x0c, 0x12, 0x26));
  goldBorder(p, QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), rad, 3);
  // The dot and the arcs share this point, set below the centre because the arcs spread upwards
  // from it.
  const QPointF base = c + QPointF(0, r.height() * 0.2);
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 3; ++i) {
    const qreal a = r.width() * 0.12 * i;
    p.setPen(QPen(kParchment, r.width() * 0.06, Qt::SolidLine, Qt::RoundCap));
    // In sixteenths of a degree, the arc runs from 45 to 135 degrees, a quarter circle facing up.
    // The radii grow by 0.12 of the width and the pen is 0.06 wide, so the gaps are as wide as the
    // strokes.
    p.drawArc(QRectF(base.x() - a, base.y() - a, 2 * a, 2 * a), 45 * 16, 90 * 16);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kParchment);
  p.drawEllipse(base, r.width() * 0.05, r.width() * 0.05);
  // An offset of 0.62 on both axes puts the ends at 0.88 of the disc radius.
  const QPointF a = c + QPointF(-rad * 0.62, -rad * 0.62), b = c + QPointF(rad * 0.62, rad * 0.62);
  // The dark stroke separates the red one from the pale arcs it crosses. At 120 wide the pens are
  // 15.6 and 8.4 units, leaving a rim of 3.6 on either side.
  p.setPen(QPen(kLine, r.width() * 0.13, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(QPen(QColor(0xe0, 0x30, 0x30), r.width() * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

}  // namespace

// Entries made with addKind get the shared 64 by 64 medallion under their symbol; the others paint
// their own background or none, and so are registered directly with a size of their own. The
// shield function serves both ways, as an item kind and inside the guild crest.
void addIcons(Registry& r) {
  r["lostsignal"] = PictureArt{QSizeF(120, 120), lostSignal, false};
  r["coin"] = PictureArt{QSizeF(48, 48), coin, false};
  r["logo"] = PictureArt{QSizeF(800, 260), title, false};
  r["VS"] = PictureArt{QSizeF(220, 220), versusSeal, false};
  addKind(r, "typeall", allKinds);
  addKind(r, "typehead", helmet);
  addKind(r, "typeneck", amulet);
  addKind(r, "typebody", armour);
  addKind(r, "typegauntlet", fist);
  addKind(r, "typearm", sword);
  addKind(r, "typefinger", ring);
  addKind(r, "typefeet", boot);
  addKind(r, "typeartefact", orb);
  addKind(r, "typespell", scroll);
  addKind(r, "typeshield", shield);
  addKind(r, "typeguild", banner);
  r["guildcrest"] = PictureArt{QSizeF(140, 140), guildCrest, false};
  r["laurel"] = PictureArt{QSizeF(260, 260), laurel, false};
  r["brokensword"] = PictureArt{QSizeF(260, 260), brokenSword, false};
}

}  // namespace art::kit
