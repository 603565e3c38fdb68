// Jewels, artefacts and the guild's treasures.
#include "MotifFamilies.h"
#include "MotifKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace sandbox::art::motifs {

using namespace kit;

namespace {

const QColor kGoldMetal(222, 176, 64), kSilver(206, 212, 222), kBronze(190, 132, 62), kRose(196, 56, 120);

// A band seen from above and in front: an ellipse with the hole showing.
QPainterPath band(const QPointF& c, qreal rx, qreal ry, qreal thickness) {
  // The hole is shifted up by 0.35 of the thickness, which makes the near side look heavier: at
  // thickness 9 the lower rim is 12.15 and the upper one 5.85. The thickness must stay below both
  // radii, or no hole is left.
  return ellipse(c, rx, ry).subtracted(ellipse(c - QPointF(0, thickness * 0.35), rx - thickness, ry - thickness));
}

// Paints from back to front: a flat shadow near the foot of the ring, the metal band, then a
// highlight at its lower left. Callers add plates and stones afterwards, so that these cover the
// top of the band.
void ring(QPainter& p, const QPointF& c, qreal rx, qreal ry, qreal thickness, const QColor& metalColour) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawEllipse(c + QPointF(3, ry * 0.9), rx * 0.9, ry * 0.3);
  const QPainterPath b = band(c, rx, ry, thickness);
  metal(p, b, metalColour);
  glint(p, c + QPointF(-rx * 0.7, ry * 0.1), c + QPointF(-rx * 0.45, ry * 0.6), 2, 200);
}

// Beads along a hanging chain from a to b, sagging to low.
void chain(QPainter& p, const QPointF& a, const QPointF& low, const QPointF& b, const QColor& colour) {
  for (int i = 0; i <= 16; ++i) {
    // Seventeen beads, both ends included. Equal steps of t are not equal distances along the
    // curve, so the spacing varies a little.
    const qreal t = i / 16.0;
    const QPointF ctrl = low * 2 - (a + b) / 2;  // the quadratic passes through low at t = 0.5
    // The quadratic curve written out. In amuletOfVigour the ends are at y 4 and low at y 34, so
    // ctrl is at y 64, and t = 0.5 gives 1 + 32 + 1 = 34.
    const QPointF at = a * (1 - t) * (1 - t) + ctrl * 2 * t * (1 - t) + b * t * t;
    sphere(p, at, 2.3, colour, 0.8);
  }
}

// A pennant's cloth with a few folds of shade.
void cloth(QPainter& p, const QPainterPath& shape, const QColor& colour) {
  const QRectF box = shape.boundingRect();
  // The gradient runs straight across the bounding box, so the folds hang vertically whatever the
  // outline. Of its seven stops the even ones are light and the odd ones dark, which leaves both
  // side edges light.
  QLinearGradient folds(box.topLeft(), box.topRight());
  for (int i = 0; i <= 6; ++i) folds.setColorAt(i / 6.0, i % 2 ? colour.darker(135) : colour.lighter(120));
  p.setPen(outline());
  p.setBrush(folds);
  p.drawPath(shape);
}

}  // namespace

void amuletOfVigour(QPainter& p) {
  chain(p, {16, 4}, {50, 34}, {84, 4}, kGoldMetal);
  glow(p, {50, 64}, 34, QColor(255, 120, 120), 160);
  sphere(p, {50, 64}, 25, kGoldMetal);
  p.setPen(QPen(QColor(130, 90, 20), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(50, 64), 19, 19);
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * M_PI / 6;
    // Twelve beads, 30 degrees apart, at radius 22: midway between the engraved line at 19 and the
    // edge of the disc at 25.
    sphere(p, QPointF(50, 64) + QPointF(qCos(a), qSin(a)) * 22, 1.6, kGoldMetal.lighter(120), 0.6);
  }
  const QPainterPath h = heart(QRectF(37, 52, 26, 24));
  fill(p, h, QColor(255, 110, 120), QColor(150, 0, 20));
  glint(p, {42, 58}, {45, 55}, 2.2, 230);
  // Painted last to hide the join: it reaches from y 32 to 40, over the chain's lowest bead at 34
  // and the top of the disc at 39.
  sphere(p, {50, 36}, 4, kGoldMetal, 1.2);
}

void pendantOfInsight(QPainter& p) {
  QPainterPath links;
  links.moveTo(20, 4);
  links.quadTo(34, 32, 50, 40);
  links.quadTo(66, 32, 80, 4);
  cord(p, links, 1.8, kSilver);
  QPainterPath bail;
  // The bail spans y 36 to 44, so it links the point where the two halves of the cord meet, at 40,
  // to the tip of the drop, at 44.
  bail.addEllipse(QPointF(50, 40), 3.5, 4);
  cord(p, bail, 2, kSilver);
  glow(p, {50, 70}, 32, QColor(120, 180, 255), 180);
  QPainterPath drop;
  drop.moveTo(50, 44);
  drop.cubicTo(72, 62, 70, 94, 50, 94);
  drop.cubicTo(30, 94, 28, 62, 50, 44);
  drop.closeSubpath();
  metal(p, drop, kSilver);
  // The calls on a QTransform apply to a point in reverse order: move (50, 72) to the origin,
  // shrink to 0.68, move to (50, 76). The drop's tip at y 44 lands at 56.96 and its foot at 94
  // lands at 90.96, so the stone keeps the drop's shape and leaves a silver rim, widest at the
  // top.
  const QPainterPath stone = QTransform().translate(50, 76).scale(0.68, 0.68).translate(-50, -72).map(drop);
  // The bright centre lies up and left of the stone's middle, on the same side as the glint below.
  QRadialGradient g(QPointF(46, 70), 20);
  g.setColorAt(0, QColor(200, 235, 255));
  g.setColorAt(0.5, QColor(60, 130, 240));
  g.setColorAt(1, QColor(14, 40, 120));
  p.setPen(outline(1.4));
  p.setBrush(g);
  p.drawPath(stone);
  glint(p, {44, 66}, {46, 62}, 2.4, 230);
  sparkle(p, {22, 60}, 5, QColor(220, 235, 255));
  sparkle(p, {80, 74}, 4, QColor(220, 235, 255));
}

void torcOfKings(QPainter& p) {
  glow(p, {50, 54}, 48, QColor(255, 220, 120), 150);
  // A thick twisted neck-ring, open at the top, each end a heavy knob.
  const QPointF c(50, 56);
  QPainterPath torc;
  // Moving to the start of the arc first keeps arcTo from drawing a line from the path's origin.
  torc.arcMoveTo(QRectF(c.x() - 38, c.y() - 36, 76, 72), 112);
  // Angles count anticlockwise from three o'clock. From 112 a sweep of 316 goes round the bottom
  // to 428, which is 68, and leaves a gap of 44 degrees at the top.
  torc.arcTo(QRectF(c.x() - 38, c.y() - 36, 76, 72), 112, 316);
  // The inner edge has to run backwards from 68 to 112. The path then goes along one side of the
  // band, across the cut end and back, and closeSubpath draws the other end.
  torc.arcTo(QRectF(c.x() - 26, c.y() - 24, 52, 48), 68, -316);
  torc.closeSubpath();
  shadow(p, torc);
  metal(p, torc, kGoldMetal);
  p.save();
  // IntersectClip narrows a clip that the caller may have set, where the default would replace it.
  // The strokes below overshoot the band on both sides and rely on this clip to be trimmed.
  p.setClipPath(torc, Qt::IntersectClip);
  p.setPen(QPen(QColor(120, 80, 16, 170), 1.6));
  for (int i = 0; i < 40; ++i) {
    const qreal a = qDegreesToRadians(112.0 + i * 8);
    // The sine is negated because y grows downwards while the arc's angles count anticlockwise.
    const QPointF d(qCos(a), -qSin(a));
    // The outer end is shifted by 4 at right angles to the radius. That slant makes the strokes
    // read as a twist instead of spokes.
    p.drawLine(c + QPointF(d.x() * 24, d.y() * 22), c + QPointF(d.x() * 40 + d.y() * 4, d.y() * 38 - d.x() * 4));
  }
  p.restore();
  for (const qreal deg : {112.0, 68.0}) {
    const qreal a = qDegreesToRadians(deg);
    // Radii 32 and 30 are the middle of the band, which lies between 26 and 38 across and 24 and
    // 36 down, so a knob of radius 8 covers the whole cut end. The clip must be lifted first, or
    // it would cut the knobs off.
    const QPointF end = c + QPointF(qCos(a) * 32, -qSin(a) * 30);
    sphere(p, end, 8, kGoldMetal);
    gem(p, end, 3.5, QColor(200, 30, 40));
  }
}

void copperRing(QPainter& p) { ring(p, {50, 54}, 36, 28, 9, QColor(206, 118, 66)); }

void ringOfHaste(QPainter& p) {
  for (const int side : {-1, 1}) {
    for (int i = 0; i < 3; ++i) {
      const QPointF root(50 + side * 30, 44);
      // The centre lies half a length out from root, which puts the feather's inner end exactly on
      // it. The turn about root then fans the three feathers from one point. Multiplying both
      // offset and angle by side mirrors the left group.
      QPainterPath f = ellipse(root + QPointF(side * (10 + i * 2), 0), 10 + i * 2, 3.6);
      f = turned(f, root, side * (-30.0 + i * 22));
      fill(p, f, Qt::white, QColor(190, 210, 230), 1.2);
    }
  }
  ring(p, {50, 60}, 30, 24, 8, kSilver);
  metal(p, roundRect(QRectF(42, 28, 16, 10), 3), kSilver, 1.4);
  gem(p, {50, 30}, 7, QColor(120, 220, 250));
}

void ringOfThieves(QPainter& p) {
  // Three patches of dusk behind the ring, at x 26, 50 and 74, the middle one 10 lower than the
  // others.
  for (int i = 0; i < 3; ++i) glow(p, {26.0 + i * 24, 30.0 + (i % 2) * 10}, 18, QColor(150, 90, 200), 120);
  ring(p, {50, 62}, 30, 24, 8, kGoldMetal);
  metal(p, roundRect(QRectF(34, 26, 32, 20), 6), kGoldMetal);
  gem(p, {50, 36}, 10, QColor(80, 30, 110));
  // The prongs sit 12 across and 8 down from the gem's centre at (50, 36), and come after it so
  // that they appear to hold it.
  for (const QPointF& prong : {QPointF(38, 28), QPointF(62, 28), QPointF(38, 44), QPointF(62, 44)})
    sphere(p, prong, 2.3, kGoldMetal.lighter(120), 0.8);
}

void signetOfPower(QPainter& p) {
  glow(p, {50, 40}, 40, QColor(255, 80, 60), 140);
  ring(p, {50, 64}, 30, 24, 10, kGoldMetal);
  metal(p, roundRect(QRectF(30, 30, 40, 16), 6), kGoldMetal.darker(115));
  // The oval face goes over the darker shoulder plate, and the engraving stays inside the thin
  // line of radii 17 and 10: the crown's corner at (60, 34) is well within it.
  metal(p, ellipse({50, 30}, 22, 14), kGoldMetal);
  p.setPen(QPen(QColor(110, 70, 10), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(50, 30), 17, 10);
  // An engraved crown on the seal.
  fill(p, polygon({{40, 34}, {40, 25}, {45, 29}, {50, 22}, {55, 29}, {60, 25}, {60, 34}}), QColor(150, 100, 20),
       QColor(90, 56, 8), 1);
  sphere(p, {50, 22}, 1.8, QColor(230, 50, 50), 0.6);
}

void orbOfFire(QPainter& p) {
  metal(p, polygon({{28, 94}, {72, 94}, {62, 80}, {38, 80}}), kBronze);
  glow(p, {50, 48}, 46, QColor(255, 110, 30), 180);
  // The layers make the fire look enclosed: translucent glass first, the flame over it, then the
  // white shine over the flame. With the shine below the flame, the fire would seem to stand in
  // front of the orb.
  QRadialGradient glass(QPointF(50, 52), 30);
  glass.setColorAt(0, QColor(255, 200, 120, 200));
  glass.setColorAt(0.7, QColor(200, 50, 20, 210));
  glass.setColorAt(1, QColor(90, 10, 6, 230));
  p.setPen(outline());
  p.setBrush(glass);
  p.drawEllipse(QPointF(50, 48), 30, 30);
  fire(p, {50, 68}, 28, 40);
  QPainterPath shine;
  shine.arcMoveTo(QRectF(28, 26, 44, 44), 110);
  // Sweeps 60 degrees, from 110 to 170, along the upper left of the glass.
  shine.arcTo(QRectF(28, 26, 44, 44), 110, 60);
  p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
  // Without this the open arc would be filled as a sliver with the brush in use.
  p.setBrush(Qt::NoBrush);
  p.drawPath(shine);
  for (const int side : {-1, 1}) {
    QPainterPath claw;
    claw.moveTo(50 + side * 12, 82);
    // Each claw rises from the stand to (50 ± 28, 60), about 30.5 from the orb's centre, so its
    // tip just meets the glass of radius 30.
    claw.quadTo(50 + side * 30, 80, 50 + side * 28, 60);
    cord(p, claw, 4, kBronze);
  }
}

void hourglassOfAges(QPainter& p) {
  glow(p, {50, 50}, 48, QColor(120, 255, 220), 130);
  const QColor wood(120, 70, 36);
  // The posts are 5 wide, so 24 and 71 put them at equal distances from the centre line. They come
  // first because they stand behind the glass.
  for (const qreal x : {24.0, 71.0}) fill(p, roundRect(QRectF(x, 12, 5, 76), 2), wood.lighter(130), wood.darker(160));
  // One closed outline for both bulbs, down the left side and up the right. At y 50 it narrows to
  // x 48 to 52, the neck the sand falls through.
  QPainterPath glass;
  glass.moveTo(32, 16);
  glass.cubicTo(32, 40, 46, 44, 48, 50);
  glass.cubicTo(46, 56, 32, 60, 32, 84);
  glass.lineTo(68, 84);
  glass.cubicTo(68, 60, 54, 56, 52, 50);
  glass.cubicTo(54, 44, 68, 40, 68, 16);
  glass.closeSubpath();
  p.setPen(outline(1.6));
  p.setBrush(QColor(210, 240, 250, 110));
  p.drawPath(glass);
  const QColor sand(236, 196, 112);
  p.save();
  // Both heaps of sand are drawn wider than the glass and take their curved sides from this clip.
  p.setClipPath(glass, Qt::IntersectClip);
  fill(p, polygon({{30, 34}, {70, 34}, {50, 50}}), sand.lighter(110), sand.darker(130), 0);
  fill(p, polygon({{28, 86}, {50, 68}, {72, 86}}), sand.lighter(110), sand.darker(130), 0);
  p.restore();
  p.setPen(QPen(sand, 1.6));
  // The stream ends at y 72, inside the lower heap whose peak is at 68, so no gap shows between
  // them.
  p.drawLine(QPointF(50, 50), QPointF(50, 72));
  glint(p, {36, 20}, {38, 34}, 2, 220);
  glint(p, {36, 64}, {35, 78}, 2, 200);
  // The caps come last and cover y 6 to 16 and 84 to 94, which hides the ends of the posts at 12
  // and 88 and meets the glass at 16 and 84.
  for (const qreal y : {6.0, 84.0}) {
    metal(p, roundRect(QRectF(18, y, 64, 10), 3), wood);
    p.setPen(QPen(kGoldMetal, 2));
    p.drawLine(QPointF(22, y + 5), QPointF(78, y + 5));
  }
}

void hornOfDoom(QPainter& p) {
  // Dark sound rolling out of the mouth.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(QColor(190, 130, 240, 200 - i * 50), 3, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree: the arc starts at 100 and spans 80, the upper left
    // quarter. The three boxes share the centre (14, 12) with radii 18, 27 and 36, while the
    // opacity drops from 200 to 100 as the sound spreads.
    p.drawArc(QRectF(-4 - i * 9, -6 - i * 9, 36 + i * 18, 36 + i * 18), 100 * 16, 80 * 16);
  }
  QPainterPath horn;
  horn.moveTo(10, 22);
  horn.cubicTo(14, 84, 70, 96, 92, 34);
  horn.cubicTo(74, 78, 36, 70, 32, 14);
  horn.closeSubpath();
  shadow(p, horn);
  fill(p, horn, QColor(236, 222, 188), QColor(120, 98, 66));
  p.save();
  // The bands are straight strokes, so the clip is what makes their ends follow the horn's curved
  // sides.
  p.setClipPath(horn, Qt::IntersectClip);
  p.setPen(QPen(QColor(60, 50, 56), 4));
  for (const QLineF& bandLine :
       {QLineF(14, 44, 36, 36), QLineF(24, 70, 44, 56), QLineF(50, 84, 60, 64), QLineF(76, 72, 78, 54)})
    p.drawLine(bandLine);
  p.restore();
  // The mouth is centred between the horn's two upper corners, (10, 22) and (32, 14), and tilted
  // along the line joining them, so it covers the open end.
  fill(p, turned(ellipse({21, 18}, 12, 6), {21, 18}, -18), QColor(60, 30, 70), QColor(10, 4, 14));
  sphere(p, {92, 34}, 3, QColor(200, 190, 160), 1);
}

void guildBanner(QPainter& p) {
  const QPainterPath flag = polygon({{22, 14}, {78, 14}, {78, 90}, {50, 74}, {22, 90}});
  shadow(p, flag);
  cloth(p, flag, kRose);
  const QPainterPath inner = polygon({{27, 18}, {73, 18}, {73, 82}, {50, 69}, {27, 82}});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGoldMetal, 2));
  p.drawPath(inner);
  QPainterPath crest;
  crest.moveTo(38, 30);
  crest.lineTo(62, 30);
  crest.lineTo(62, 44);
  crest.cubicTo(62, 54, 54, 60, 50, 62);
  crest.cubicTo(46, 60, 38, 54, 38, 44);
  crest.closeSubpath();
  metal(p, crest, kGoldMetal, 1.6);
  fill(p, star(QPointF(50, 44), 8, 3.4, 5), QColor(250, 246, 236), QColor(200, 190, 170), 0.9);
  // The rod comes after the cloth and spans y 8 to 15, over the cloth's upper edge at 14.
  fill(p, roundRect(QRectF(12, 8, 76, 7), 3.5), QColor(170, 110, 60), QColor(80, 44, 20), 1.6);
  sphere(p, {12, 11.5}, 4.5, kGoldMetal, 1.2);
  sphere(p, {88, 11.5}, 4.5, kGoldMetal, 1.2);
  for (const QPointF& tip : {QPointF(22, 90), QPointF(78, 90)}) {
    p.setPen(QPen(kGoldMetal, 2));
    p.drawLine(tip, tip + QPointF(0, 6));
    sphere(p, tip + QPointF(0, 7), 2.6, kGoldMetal, 0.8);
  }
}

void guildStandard(QPainter& p) {
  fill(p, roundRect(QRectF(22, 14, 6, 86), 3), QColor(170, 110, 60), QColor(80, 44, 20), 1.6);
  QPainterPath flag;
  flag.moveTo(28, 22);
  // The cloth starts at x 28, the right edge of the pole, and its upper and lower edges bend in
  // the same sense, so it seems to wave with an even width.
  flag.cubicTo(50, 14, 70, 30, 94, 20);
  flag.lineTo(82, 38);
  flag.lineTo(94, 56);
  flag.cubicTo(70, 64, 50, 48, 28, 56);
  flag.closeSubpath();
  shadow(p, flag);
  cloth(p, flag, kRose);
  QPainterPath stripe;
  stripe.moveTo(28, 38);
  stripe.cubicTo(50, 30, 66, 44, 86, 38);
  cord(p, stripe, 4, kGoldMetal);
  fill(p, star(QPointF(46, 38), 9, 3.8, 5), QColor(255, 240, 170), QColor(210, 160, 40), 1);
  // A winged finial on top of the pole.
  metal(p, polygon({{6, 12}, {18, 2}, {25, 10}, {32, 2}, {44, 12}, {32, 9}, {25, 16}, {18, 9}}), kGoldMetal, 1.6);
  sphere(p, {25, 13}, 4, kGoldMetal, 1.2);
}

void guildRelic(QPainter& p) {
  glow(p, {50, 50}, 50, QColor(255, 236, 160), 200);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 220, 110));
  for (int i = 0; i < 7; ++i) {
    // Seven thin rays start at -160 degrees, 23 apart, and 0.12 radians, about 7 degrees, wide.
    // With y growing downwards, negative angles point up, so all of them fan out above the shrine.
    const qreal a = qDegreesToRadians(-160.0 + i * 23), b = a + 0.12;
    p.drawPolygon(QPolygonF{
        {50, 40}, QPointF(50, 40) + QPointF(qCos(a), qSin(a)) * 60, QPointF(50, 40) + QPointF(qCos(b), qSin(b)) * 60});
  }
  // The feet come before the body, whose lower edge at y 86 then hides their upper parts.
  for (const qreal x : {24.0, 76.0}) sphere(p, {x, 88}, 4, kGoldMetal, 1.2);
  const QPainterPath body = roundRect(QRectF(18, 50, 64, 36), 3);
  shadow(p, body);
  metal(p, body, kGoldMetal);
  // The roof reaches down to y 52, two units over the body's top, so that no seam shows.
  metal(p, polygon({{14, 52}, {50, 26}, {86, 52}}), kGoldMetal);
  p.setPen(QPen(QColor(120, 80, 16), 1.4));
  p.setBrush(Qt::NoBrush);
  // A corner radius of 7 is half the arch's width, which rounds its ends fully. The arches are
  // centred on x 31, 49 and 67, and the gems below use the same positions: move them together.
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(24 + i * 18, 58, 14, 22), 7, 7);
  gem(p, {31, 69}, 4, QColor(220, 40, 50));
  gem(p, {49, 69}, 4.5, QColor(60, 120, 235));
  gem(p, {67, 69}, 4, QColor(40, 170, 90));
  // The finial is stroked twice along the same lines, wide and dark, then narrow and light, which
  // leaves a dark edge of 0.7 on both sides.
  p.setPen(QPen(kGoldMetal.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(50, 26), QPointF(50, 12));
  p.drawLine(QPointF(44, 17), QPointF(56, 17));
  p.setPen(QPen(kGoldMetal.lighter(130), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(50, 26), QPointF(50, 12));
  p.drawLine(QPointF(44, 17), QPointF(56, 17));
}

}  // namespace sandbox::art::motifs
