// Weapons and shields.
#include "MotifFamilies.h"
#include "MotifKit.h"

#include <QtMath>

namespace sandbox::art::motifs {

using namespace kit;

namespace {

const QColor kSteel(184, 194, 210), kIron(128, 134, 146), kBronze(196, 140, 64), kGoldMetal(222, 176, 64);
const QColor kWood(150, 100, 56), kLeather(120, 72, 40);

// Leather wound round a grip.
void wrapped(QPainter& p, const QRectF& grip) {
  fill(p, roundRect(grip, 2), kLeather.lighter(130), kLeather.darker(150), 1.6);
  p.setPen(QPen(QColor(40, 20, 10, 170), 1.2));
  // Each turn of leather rises by 2 to the right, so starting 3 below the top keeps its higher end
  // inside the grip. A grip from y 64 to 84 gets five turns, at 67, 70.5, 74, 77.5 and 81.
  for (qreal y = grip.top() + 3; y < grip.bottom() - 1; y += 3.5)
    p.drawLine(QPointF(grip.left() + 0.5, y), QPointF(grip.right() - 0.5, y - 2));
}

void rivet(QPainter& p, const QPointF& at, qreal r = 2.4) { sphere(p, at, r, QColor(210, 214, 222), 0.9); }

}  // namespace

void dagger(QPainter& p) {
  p.save();
  // The weapon is laid out upright about the line x = 50, which keeps both halves easy to mirror,
  // and this turn gives it its slant. The restore at the end keeps the turn from reaching what is
  // drawn next.
  rotateAbout(p, {50, 50}, -28);
  // A short leaf blade, a guard with curled ends and a jewelled pommel.
  QPainterPath blade;
  blade.moveTo(50, 8);
  blade.cubicTo(62, 24, 62, 46, 56, 58);
  blade.lineTo(44, 58);
  blade.cubicTo(38, 46, 38, 24, 50, 8);
  blade.closeSubpath();
  shadow(p, blade);
  metal(p, blade, kSteel);
  p.setPen(QPen(QColor(90, 100, 120), 1.4));
  p.drawLine(QPointF(50, 16), QPointF(50, 54));
  glint(p, {46, 22}, {44, 48}, 1.8, 210);
  QPainterPath guard = roundRect(QRectF(32, 57, 36, 7), 3.5);
  // Uniting the curled ends with the bar gives the guard a single outline, with no lines where the
  // parts overlap.
  guard = guard.united(ellipse({31, 56}, 4.5, 4.5)).united(ellipse({69, 56}, 4.5, 4.5));
  metal(p, guard, kBronze);
  wrapped(p, QRectF(45.5, 64, 9, 20));
  // The pommel spans y 82 to 94 and follows the grip, so it covers the grip's lower end at 84.
  sphere(p, {50, 88}, 6, kBronze);
  gem(p, {50, 88}, 3.4, QColor(220, 30, 40));
  p.restore();
}

void shortSword(QPainter& p) {
  // attack calls this twice with a mirroring in between. If the turn below were left on the
  // painter, the second sword would be mirrored about a slanted axis.
  p.save();
  // The tip is drawn at y -6, outside the 100 x 100 square, and is brought in by this turn: 56
  // from the centre, it ends about 41.6 above it, at y 8.4. A smaller angle would push it towards
  // the edge.
  rotateAbout(p, {50, 50}, 42);
  // A long straight blade with a fuller, a plain cross-guard and a round pommel.
  const QPainterPath blade = polygon({{50, -6}, {55.5, 4}, {55.5, 64}, {44.5, 64}, {44.5, 4}});
  shadow(p, blade);
  metal(p, blade, kSteel);
  p.setPen(QPen(QColor(90, 100, 120), 2));
  p.drawLine(QPointF(50, 6), QPointF(50, 58));
  glint(p, {46.5, 8}, {46.5, 60}, 1.4, 220);
  // The guard spans y 63 to 70, over the blade's end at 64 and down to where the grip begins.
  metal(p, roundRect(QRectF(28, 63, 44, 7), 2.5), kIron);
  wrapped(p, QRectF(45.5, 70, 9, 19));
  sphere(p, {50, 93}, 6, kIron);
  p.restore();
}

void battleAxe(QPainter& p) {
  p.save();
  rotateAbout(p, {50, 50}, 28);
  fill(p, roundRect(QRectF(46, 10, 8, 90), 4), kWood.lighter(130), kWood.darker(160));
  wrapped(p, QRectF(45.5, 78, 9, 18));
  QPainterPath bit;
  bit.moveTo(54, 22);
  bit.cubicTo(68, 16, 80, 12, 88, 6);
  bit.cubicTo(98, 24, 98, 46, 88, 62);
  bit.cubicTo(80, 56, 66, 50, 54, 46);
  bit.closeSubpath();
  // The matrix sends x to 100 - x, so the blade's root at 54 lands at 46 and its far corner at 88
  // lands at 12. Any change to bit is thus carried to the other side.
  const QPainterPath other = QTransform(-1, 0, 0, 1, 100, 0).map(bit);
  for (const QPainterPath& b : {bit, other}) {
    shadow(p, b);
    metal(p, b, kSteel);
  }
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.8));
  p.setBrush(Qt::NoBrush);
  // The bright edges use sixteenths of a degree: -70 to 70 faces right, and 110 to 250 faces left
  // in the mirrored box.
  p.drawArc(QRectF(76, 10, 18, 50), -70 * 16, 140 * 16);
  p.drawArc(QRectF(6, 10, 18, 50), 110 * 16, 140 * 16);
  // The socket, x 42 to 58 and y 18 to 50, is wider and taller than the roots of both blades and
  // hides where they meet the haft.
  metal(p, roundRect(QRectF(42, 18, 16, 32), 3), kIron);
  metal(p, polygon({{45, 18}, {50, 2}, {55, 18}}), kSteel, 1.6);
  rivet(p, {50, 28});
  rivet(p, {50, 40});
  p.restore();
}

void warHammer(QPainter& p) {
  p.save();
  rotateAbout(p, {50, 50}, -24);
  fill(p, roundRect(QRectF(46, 24, 8, 74), 3), kWood.darker(110), kWood.darker(190));
  metal(p, roundRect(QRectF(45, 34, 10, 14), 2), kIron, 1.6);
  wrapped(p, QRectF(45.5, 76, 9, 18));
  // A heavy block on one side, a pick on the other, a spike on top.
  metal(p, polygon({{58, 16}, {90, 24}, {58, 34}}), kSteel);
  metal(p, polygon({{42, 14}, {50, 0}, {58, 14}}), kSteel, 1.6);
  // The block goes on after the haft, pick and spike: it covers the haft's top and the spike's
  // base at y 14, and its right end at x 58 meets the base of the pick.
  const QPainterPath block = roundRect(QRectF(18, 12, 40, 26), 3);
  shadow(p, block);
  metal(p, block, kSteel);
  metal(p, roundRect(QRectF(14, 10, 8, 30), 2), kIron);
  p.setPen(QPen(kGoldMetal, 2.5));
  // The gold bands run from y 13 to 37, one unit short of the block's edges, so its outline stays
  // whole.
  p.drawLine(QPointF(40, 13), QPointF(40, 37));
  p.drawLine(QPointF(48, 13), QPointF(48, 37));
  rivet(p, {30, 25});
  p.restore();
}

void dragonLance(QPainter& p) {
  p.save();
  rotateAbout(p, {50, 50}, 40);
  // A long fluted cone, a funnel guard and a red pennant, flames along the point.
  fire(p, {50, 36}, 16, 38);
  const QPainterPath cone = polygon({{50, -8}, {57, 62}, {43, 62}});
  // The cone follows the fire, so the flames lick out from behind the point.
  shadow(p, cone);
  metal(p, cone, kSteel);
  p.setPen(QPen(QColor(90, 100, 120, 200), 1.2));
  for (int i = 1; i < 5; ++i) p.drawLine(QPointF(50 - i * 1.2, 62 - i * 14), QPointF(50 + i * 1.4, 62 - i * 12));
  QPainterPath pennant;
  pennant.moveTo(53, 10);
  pennant.cubicTo(66, 8, 74, 18, 88, 12);
  pennant.lineTo(78, 22);
  pennant.lineTo(90, 30);
  pennant.cubicTo(74, 32, 64, 24, 54, 26);
  pennant.closeSubpath();
  fill(p, pennant, QColor(240, 70, 50), QColor(130, 16, 10));
  // The funnel starts at y 60, above the cone's base at 62, and widens to y 74, where the grip
  // begins. It is painted after the cone to cover the joint.
  metal(p, polygon({{30, 74}, {70, 74}, {56, 60}, {44, 60}}), QColor(200, 60, 40));
  p.setPen(QPen(kGoldMetal, 2));
  p.drawLine(QPointF(33, 72), QPointF(67, 72));
  wrapped(p, QRectF(45.5, 74, 9, 24));
  p.restore();
}

void woodenShield(QPainter& p) {
  const QPointF c(50, 50);
  shadow(p, ellipse(c, 44, 44));
  p.save();
  // Five planks of 17 span x 8 to 93 as plain rectangles; the clip rounds them off.
  p.setClipPath(ellipse(c, 42, 42), Qt::IntersectClip);
  const QColor planks[] = {QColor(170, 116, 64), QColor(150, 98, 52), QColor(176, 124, 70), QColor(140, 90, 48),
                           QColor(164, 110, 60)};
  for (int i = 0; i < 5; ++i)
    fill(p, roundRect(QRectF(8 + i * 17, 6, 17, 88), 0), planks[i].lighter(115), planks[i].darker(140), 1.4);
  p.setPen(QPen(QColor(70, 40, 20, 120), 1));
  // The grain of odd planks starts 30 lower, which staggers it, and each stroke stays within its
  // own plank.
  for (int i = 0; i < 5; ++i)
    p.drawLine(QPointF(14 + i * 17, 20 + (i % 2) * 30), QPointF(18 + i * 17, 40 + (i % 2) * 30));
  p.restore();
  QPainterPath rim;
  rim.addEllipse(c, 42, 42);
  // The rim follows the same circle of radius 42 as the clip, so it hides the cut ends of the
  // planks.
  cord(p, rim, 5, kIron);
  for (int i = 0; i < 8; ++i) {
    // Steps of 45 degrees with a half step added, so no rivet falls exactly at the top, bottom or
    // sides.
    const qreal a = i * M_PI / 4 + M_PI / 8;
    rivet(p, c + QPointF(qCos(a), qSin(a)) * 42, 2);
  }
  sphere(p, c, 12, kIron);
  glint(p, {44, 44}, {47, 41}, 2.5, 220);
}

void ironShield(QPainter& p) {
  QPainterPath heater;
  heater.moveTo(14, 10);
  heater.lineTo(86, 10);
  heater.lineTo(86, 44);
  heater.cubicTo(86, 70, 66, 86, 50, 96);
  heater.cubicTo(34, 86, 14, 70, 14, 44);
  heater.closeSubpath();
  shadow(p, heater);
  metal(p, heater, kIron);
  // Shrinks the outline to 0.78 about (50, 50): the side at x 14 moves to 21.92 and the point at y
  // 96 to 85.88. The chevron is painted later and crosses over this line.
  const QPainterPath inner = QTransform().translate(50, 50).scale(0.78, 0.78).translate(-50, -50).map(heater);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 64, 74), 2));
  p.drawPath(inner);
  // A raised chevron across the face.
  metal(p, polygon({{20, 60}, {50, 34}, {80, 60}, {80, 72}, {50, 46}, {20, 72}}), kSteel, 1.6);
  for (const QPointF& at : {QPointF(20, 16), QPointF(50, 16), QPointF(80, 16), QPointF(20, 40), QPointF(80, 40),
                            QPointF(30, 70), QPointF(70, 70), QPointF(50, 86)})
    rivet(p, at);
  glint(p, {20, 14}, {20, 50}, 2, 150);
}

void towerShield(QPainter& p) {
  QPainterPath tower;
  tower.moveTo(22, 6);
  tower.quadTo(50, -2, 78, 6);
  tower.lineTo(80, 86);
  tower.quadTo(50, 102, 20, 86);
  tower.closeSubpath();
  shadow(p, tower);
  fill(p, tower, QColor(70, 110, 180), QColor(18, 36, 84));
  p.save();
  p.setClipPath(tower, Qt::IntersectClip);
  // The bars run from x 10 to 90, beyond the shield's sides, and are cut to its shape. The spine
  // is added once the clip is lifted.
  for (const qreal y : {28.0, 62.0}) metal(p, roundRect(QRectF(10, y, 80, 8), 1), kIron, 1.6);
  p.restore();
  metal(p, roundRect(QRectF(46, 2, 8, 94), 3), kSteel, 1.6);
  p.setBrush(Qt::NoBrush);
  // The edge is stroked twice on one path: 6.5 dark, then 3.5 light, which leaves a dark border of
  // 1.5 on both sides.
  p.setPen(QPen(QColor(20, 20, 30), 6.5));
  p.drawPath(tower);
  p.setPen(QPen(kIron.lighter(130), 3.5));
  p.drawPath(tower);
  // These are the middle heights of the two bars, 28 to 36 and 62 to 70. The four columns leave
  // out the spine at x 46 to 54.
  for (const qreal y : {32.0, 66.0})
    for (const qreal x : {26.0, 38.0, 62.0, 74.0}) rivet(p, {x, y}, 2);
}

void aegis(QPainter& p) {
  const QPointF c(50, 50);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 170, 120));
  // The layers are built from back to front: the pale star first, so that the disc of radius 40
  // hides its middle and only the rays' ends show, then the rim on the disc's edge, and the golden
  // star, ring and gem inside it.
  p.drawPath(star(c, 52, 30, 16));
  glow(p, c, 50, QColor(255, 246, 200), 180);
  sphere(p, c, 40, QColor(206, 218, 236));
  QPainterPath rim;
  rim.addEllipse(c, 40, 40);
  cord(p, rim, 5, kGoldMetal);
  fill(p, star(c, 28, 13, 12), QColor(255, 236, 150), QColor(196, 140, 40), 1.6);
  QPainterPath ring;
  ring.addEllipse(c, 13, 13);
  cord(p, ring, 2.5, kGoldMetal);
  gem(p, c, 8, QColor(150, 210, 255));
  sparkle(p, {26, 26}, 5);
}

}  // namespace sandbox::art::motifs
