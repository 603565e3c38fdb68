// Helms, body armour, gloves and boots.
#include "MotifFamilies.h"
#include "MotifKit.h"

#include <QRadialGradient>
#include <QtMath>

namespace sandbox::art::motifs {

using namespace kit;

namespace {

const QColor kSteel(176, 186, 202), kGoldMetal(222, 176, 64), kLeather(176, 116, 64);

void stitches(QPainter& p, const QPainterPath& seam, const QColor& colour = QColor(250, 236, 200, 200)) {
  QPen pen(colour, 1.2, Qt::DashLine, Qt::RoundCap);
  // Dash lengths count in pen widths, so 2 means 2.4 units. The round caps add 0.6 at both ends,
  // which makes the stitches look 3.6 long with gaps of 1.2.
  pen.setDashPattern({2.0, 2.0});
  p.setPen(pen);
  // Seams are open paths, and a leftover brush would fill the area they enclose.
  p.setBrush(Qt::NoBrush);
  p.drawPath(seam);
}

void rivet(QPainter& p, const QPointF& at, qreal r = 2.2) { sphere(p, at, r, QColor(214, 218, 226), 0.9); }

// A boot seen from the side, toe to the right.
QPainterPath boot() {
  // Both pairs of boots use this outline and lay their sole at y 86 and their cuff at y 6 by fixed
  // numbers. If the foot at 88 or the top at 8 moves, those have to move too.
  QPainterPath b;
  b.moveTo(32, 8);
  b.lineTo(62, 8);
  b.lineTo(62, 58);
  b.cubicTo(70, 64, 90, 64, 93, 78);
  b.lineTo(93, 88);
  b.lineTo(28, 88);
  b.lineTo(30, 60);
  b.closeSubpath();
  return b;
}

// An open hand, fingers up; tops gives each finger's top.
QPainterPath hand(const qreal (&tops)[4]) {
  // The palm spans x 28 to 72. The parameter is a reference to an array of exactly four, so
  // another length does not compile.
  QPainterPath h = roundRect(QRectF(28, 42, 44, 38), 12);
  // The fingers are 10 wide and 11 apart, from x 29 to 72. The height is 56 - tops[i], so a top at
  // 12 gives 44 and all four end at y 56, well inside the palm that starts at 42. A top must
  // therefore be less than 56.
  for (int i = 0; i < 4; ++i) h = h.united(roundRect(QRectF(29 + i * 11, tops[i], 10, 56 - tops[i]), 5));
  // The thumb is turned about a point near its inner end, so that end stays in the palm while the
  // tip swings out. The union leaves one outline for the whole hand.
  return h.united(turned(roundRect(QRectF(10, 46, 28, 11), 5.5), {34, 58}, -40));
}

// A wing of layered feathers, its root at root, spreading up and to the right.
void wing(QPainter& p, const QPointF& root, qreal size) {
  // Counts down so that the shortest feather is painted first and the longest lies on top. For
  // size 44 the lengths are 22.88, 29.92, 36.96 and 44.
  for (int i = 3; i >= 0; --i) {
    const qreal len = size * (1 - i * 0.16);
    const qreal rise = -20.0 + i * 14;
    // Centred half a length from root, so the near end sits on root and the turn below fans all
    // the feathers from that point.
    QPainterPath f = ellipse(root + QPointF(len * 0.5, 0), len * 0.5, size * 0.11);
    f = turned(f, root, rise);
    fill(p, f, Qt::white, QColor(200, 210, 230), 1.4);
  }
}

}  // namespace

void leatherCap(QPainter& p) {
  QPainterPath cap;
  cap.moveTo(16, 66);
  cap.cubicTo(14, 18, 86, 18, 84, 66);
  cap.closeSubpath();
  // The ear flaps begin at y 62, four units above the dome's lower edge, so that the union joins
  // them to it. The band laid on later, y 58 to 70, covers the joint.
  cap = cap.united(polygon({{18, 62}, {32, 62}, {30, 90}, {20, 86}}))
            .united(polygon({{68, 62}, {82, 62}, {80, 86}, {70, 90}}));
  shadow(p, cap);
  fill(p, cap, kLeather.lighter(125), kLeather.darker(170));
  fill(p, roundRect(QRectF(12, 58, 76, 12), 6), kLeather.darker(110), kLeather.darker(200));
  QPainterPath seams;
  seams.moveTo(50, 24);
  seams.lineTo(50, 58);
  // Going back to the crown starts a new subpath, so the three seams spread from one point in a
  // single call.
  seams.moveTo(50, 24);
  seams.quadTo(30, 30, 26, 58);
  seams.moveTo(50, 24);
  seams.quadTo(70, 30, 74, 58);
  stitches(p, seams);
  // The lambda builds a straight seam on the spot, at y 64, the middle of the band.
  stitches(p, [] {
    QPainterPath s;
    s.moveTo(16, 64);
    s.lineTo(84, 64);
    return s;
  }());
  // The button covers y 17.5 to 26.5 and so hides the point at y 24 where the seams meet.
  sphere(p, {50, 22}, 4.5, kLeather.darker(130), 1.4);
  glint(p, {30, 36}, {36, 28}, 2.2, 130);
}

void ironHelm(QPainter& p) {
  QPainterPath helm;
  helm.moveTo(20, 92);
  helm.lineTo(18, 32);
  helm.cubicTo(18, 8, 82, 8, 82, 32);
  helm.lineTo(80, 92);
  helm.closeSubpath();
  shadow(p, helm);
  metal(p, helm, kSteel);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(12, 12, 18));
  p.drawRoundedRect(QRectF(22, 42, 56, 8), 2, 2);
  // Painted after the slit, the nose bar splits it into two eyes, x 22 to 46 and 54 to 78.
  metal(p, roundRect(QRectF(46, 20, 8, 64), 2), kSteel.lighter(110), 1.6);
  metal(p, roundRect(QRectF(19, 28, 62, 6), 2), kSteel.darker(120), 1.4);
  p.setBrush(QColor(12, 12, 18));
  p.setPen(Qt::NoPen);
  // Nine breathing holes in a 3 x 3 grid, from (62, 60) to (72, 72), on the right cheek.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.drawEllipse(QPointF(62 + c * 5, 60 + r * 6), 1.5, 1.5);
  // The rivets sit at y 31, the middle of the brow band, and none falls on the nose bar between x
  // 46 and 54.
  for (const qreal x : {24.0, 36.0, 64.0, 76.0}) rivet(p, {x, 31});
  glint(p, {26, 56}, {26, 84}, 2.4, 150);
}

void crownOfWisdom(QPainter& p) {
  glow(p, {50, 50}, 50, QColor(255, 230, 140), 170);
  const QPainterPath points = polygon(
      {{16, 62}, {14, 28}, {28, 46}, {34, 20}, {44, 42}, {50, 10}, {56, 42}, {66, 20}, {72, 46}, {86, 28}, {84, 62}});
  shadow(p, points);
  metal(p, points, kGoldMetal);
  // The band starts at y 58 and covers the foot of the spikes at 62, so the crown looks made of
  // one piece.
  const QPainterPath band = roundRect(QRectF(14, 58, 72, 22), 4);
  metal(p, band, kGoldMetal);
  // The pearls repeat the five peaks of the polygon above. A spike that is moved needs its pearl
  // moved as well.
  for (const QPointF& tip : {QPointF(14, 28), QPointF(34, 20), QPointF(50, 10), QPointF(66, 20), QPointF(86, 28)})
    sphere(p, tip, 4, QColor(250, 246, 236), 1.2);
  gem(p, {50, 69}, 6.5, QColor(60, 110, 235));
  gem(p, {30, 69}, 4.5, QColor(220, 40, 50));
  gem(p, {70, 69}, 4.5, QColor(40, 170, 90));
  sparkle(p, {82, 10}, 5);
  sparkle(p, {14, 88}, 4);
}

void paddedJerkin(QPainter& p) {
  QPainterPath vest;
  vest.moveTo(28, 8);
  vest.lineTo(40, 8);
  vest.quadTo(50, 22, 60, 8);
  vest.lineTo(72, 8);
  vest.lineTo(82, 30);
  vest.lineTo(78, 92);
  vest.lineTo(22, 92);
  vest.lineTo(18, 30);
  vest.closeSubpath();
  shadow(p, vest);
  const QColor cloth(168, 146, 100);
  fill(p, vest, cloth.lighter(115), cloth.darker(170));
  p.save();
  p.setClipPath(vest, Qt::IntersectClip);
  p.setPen(QPen(QColor(70, 54, 30, 150), 1.4));
  // Two sets of 45 degree lines, 11 apart, make the quilting. The range starts at -8 because a
  // line that enters at x -88 has only reached x 12 at the bottom, left of the vest, and it ends
  // past the right side, so no corner stays bare. The clip trims the rest.
  for (int i = -8; i < 12; ++i) {
    p.drawLine(QPointF(i * 11, 0), QPointF(i * 11 + 100, 100));
    p.drawLine(QPointF(i * 11, 100), QPointF(i * 11 + 100, 0));
  }
  p.restore();
  p.setPen(QPen(QColor(40, 28, 14), 2));
  // The opening starts at y 20, just below the neckline, whose curve dips to y 15 in the middle.
  p.drawLine(QPointF(50, 20), QPointF(50, 92));
  p.setPen(QPen(QColor(110, 64, 30), 1.6));
  // Four crossed laces over the opening, 12 apart, each 10 wide and 6 high.
  for (int i = 0; i < 4; ++i) {
    p.drawLine(QPointF(45, 28 + i * 12), QPointF(55, 34 + i * 12));
    p.drawLine(QPointF(55, 28 + i * 12), QPointF(45, 34 + i * 12));
  }
  // The hem comes last, over the lower ends of the quilting and the opening.
  fill(p, roundRect(QRectF(21, 84, 58, 8), 2), cloth.darker(130), cloth.darker(200), 1.4);
}

void chainmail(QPainter& p) {
  const QPainterPath shirt = polygon({{30, 8},
                                      {40, 8},
                                      {50, 16},
                                      {60, 8},
                                      {70, 8},
                                      {94, 26},
                                      {86, 46},
                                      {76, 40},
                                      {76, 92},
                                      {24, 92},
                                      {24, 40},
                                      {14, 46},
                                      {6, 26}});
  shadow(p, shirt);
  fill(p, shirt, QColor(120, 128, 140), QColor(40, 44, 52));
  // Each ring whose centre lies on the shirt, dark then light: no clip, which is slow.
  p.setBrush(Qt::NoBrush);
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 18; ++col) {
      // Odd rows are shifted by 2.7, half a column, so their rings fall between those of the row
      // above. The grid reaches from (4, 8) to beyond (95, 95), enough for the whole shirt.
      const QPointF at(4 + col * 5.4 + (row % 2) * 2.7, 8 + row * 4.6);
      // The test looks at the centre alone, so a ring near the edge may stick out by up to its
      // radius of 2.6.
      if (!shirt.contains(at)) continue;
      p.setPen(QPen(QColor(20, 22, 28), 1.6));
      p.drawEllipse(at, 2.6, 2.2);
      // The light stroke is 0.6 narrower than the dark one and leaves a thin dark edge. The factor
      // falls by one a row: 115 at the top, 100 (no change) at row 15 and 96 at the last, where
      // lighter() darkens, so the mail dims downwards.
      p.setPen(QPen(kSteel.lighter(115 - row), 1));
      p.drawEllipse(at, 2.6, 2.2);
    }
  // The outline is drawn again because rings along the edge were painted over the first one.
  p.setPen(outline());
  p.setBrush(Qt::NoBrush);
  p.drawPath(shirt);
  fill(p, roundRect(QRectF(38, 6, 24, 8), 3), kSteel.darker(120), kSteel.darker(200), 1.4);
}

void mageRobe(QPainter& p) {
  glow(p, {50, 50}, 50, QColor(150, 160, 255), 140);
  const QColor blue(70, 80, 196);
  const QPainterPath robe =
      polygon({{34, 22}, {66, 22}, {94, 60}, {82, 68}, {72, 52}, {82, 96}, {18, 96}, {28, 52}, {18, 68}, {6, 60}});
  shadow(p, robe);
  fill(p, robe, blue.lighter(135), blue.darker(220));
  QPainterPath hood;
  hood.moveTo(32, 32);
  hood.cubicTo(28, 12, 42, 2, 50, 2);
  hood.cubicTo(58, 2, 72, 12, 68, 32);
  hood.quadTo(50, 38, 32, 32);
  hood.closeSubpath();
  // The hood is painted over the robe and covers its neck edge at y 22.
  fill(p, hood, blue.lighter(140), blue.darker(190));
  // The opening is filled with near-black and no face, and its gradient is darkest in the middle,
  // which gives depth.
  QRadialGradient opening(QPointF(50, 24), 10);
  opening.setColorAt(0, QColor(0, 0, 0));
  opening.setColorAt(1, QColor(30, 24, 70));
  p.setPen(outline(1.4));
  p.setBrush(opening);
  p.drawEllipse(QPointF(50, 23), 9, 10);
  QPainterPath trim;
  trim.moveTo(50, 32);
  trim.lineTo(50, 95);
  // The second moveTo separates the front edge from the hem, so one call draws both without a line
  // between them.
  trim.moveTo(20, 94);
  trim.lineTo(80, 94);
  cord(p, trim, 2.6, kGoldMetal);
  metal(p, roundRect(QRectF(32, 50, 36, 5), 2), kGoldMetal, 1.4);
  for (const QPointF& at : {QPointF(36, 72), QPointF(64, 80), QPointF(40, 86), QPointF(62, 64), QPointF(14, 62)})
    fill(p, star(at, 4, 1.7, 5), QColor(255, 240, 160), QColor(220, 170, 50), 0.8);
}

void dragonScaleArmour(QPainter& p) {
  QPainterPath plate;
  plate.moveTo(22, 16);
  plate.lineTo(38, 12);
  plate.quadTo(50, 22, 62, 12);
  plate.lineTo(78, 16);
  plate.lineTo(84, 40);
  plate.quadTo(80, 70, 74, 92);
  plate.lineTo(26, 92);
  plate.quadTo(20, 70, 16, 40);
  plate.closeSubpath();
  shadow(p, plate);
  fill(p, plate, QColor(150, 30, 20), QColor(60, 8, 6));
  p.save();
  p.setClipPath(plate, Qt::IntersectClip);
  for (int row = 0; row < 11; ++row)
    for (int col = 0; col < 9; ++col) {
      // Odd rows move by 5, half a column. A scale is 10 high but the rows are 7.5 apart, so each
      // later row covers the last 2.5 of the row above; across, scales 11 wide at steps of 10
      // overlap by 1. This leaves little of the ground bare.
      const QPointF at(12 + col * 10 + (row % 2) * 5, 16 + row * 7.5);
      QPainterPath scale;
      scale.moveTo(at + QPointF(-5.5, 0));
      scale.quadTo(at + QPointF(-5, 8), at + QPointF(0, 10));
      scale.quadTo(at + QPointF(5, 8), at + QPointF(5.5, 0));
      scale.closeSubpath();
      fill(p, scale, QColor(240, 100, 60), QColor(130, 20, 12), 1);
    }
  // The clip has to go before the edge is stroked, or the outer half of both strokes would be
  // lost.
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 20, 10), 5));
  p.drawPath(plate);
  // The gold is 2.6 wide on a dark stroke of 5, which leaves a dark border of 1.2 on both sides.
  p.setPen(QPen(kGoldMetal, 2.6));
  p.drawPath(plate);
  // The shoulder plates come after the edge, since they overlap it.
  metal(p, ellipse({16, 24}, 12, 9), QColor(200, 60, 40));
  metal(p, ellipse({84, 24}, 12, 9), QColor(200, 60, 40));
  gem(p, {50, 40}, 6, QColor(255, 150, 30));
}

void leatherGloves(QPainter& p) {
  // The same four heights shape the fingers and place the seams below, so the two stay matched.
  const qreal tops[] = {18, 12, 14, 22};
  const QPainterPath glove = hand(tops);
  shadow(p, glove);
  fill(p, glove, QColor(204, 146, 86), QColor(110, 64, 30));
  QPainterPath seams;
  for (int i = 1; i < 4; ++i) {
    // The seams lie in the middle of the one unit gap between neighbouring fingers: for i = 1, one
    // finger ends at x 39, the next starts at 40 and the seam is at 39.5. They start 8 below the
    // fingertip and end at y 50, inside the palm.
    seams.moveTo(29 + i * 11 - 0.5, tops[i] + 8);
    seams.lineTo(29 + i * 11 - 0.5, 50);
  }
  stitches(p, seams);
  // The cuff begins at y 76 and covers the palm's rounded lower edge at 80.
  fill(p, polygon({{26, 76}, {74, 76}, {78, 96}, {22, 96}}), QColor(150, 96, 52), QColor(80, 44, 20));
  stitches(p, [] {
    QPainterPath s;
    s.moveTo(26, 80);
    s.lineTo(74, 80);
    return s;
  }());
}

void ironGauntlets(QPainter& p) {
  p.save();
  rotateAbout(p, {50, 54}, 16);
  // Plate armour: the fingers closed in one jointed shell, the thumb apart, a flared cuff.
  const QPainterPath thumb = turned(roundRect(QRectF(8, 44, 28, 12), 6), {32, 50}, -35);
  const QPainterPath fingers = roundRect(QRectF(30, 6, 40, 46), 13);
  const QPainterPath back = roundRect(QRectF(27, 38, 46, 36), 8);
  // One shadow for the three parts joined, drawn before them, so that no part casts a shadow on
  // another.
  shadow(p, fingers.united(back).united(thumb));
  metal(p, thumb, kSteel);
  metal(p, fingers, kSteel);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(50, 54, 64), 1.8));
  for (const qreal y : {18.0, 29.0, 40.0}) p.drawLine(QPointF(31, y), QPointF(69, y));
  p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
  // The ridges run to y 40, and the back plate, painted next from y 38, covers their lower ends.
  for (const qreal x : {40.0, 50.0, 60.0}) p.drawLine(QPointF(x, 10), QPointF(x, 40));
  metal(p, back, kSteel.darker(110));
  metal(p, roundRect(QRectF(26, 44, 48, 7), 3), kSteel.lighter(115), 1.6);
  const QPainterPath cuff = polygon({{26, 72}, {74, 72}, {86, 96}, {14, 96}});
  // The cuff overlaps the back plate by two units, from y 72 to 74, to close the wrist.
  metal(p, cuff, kSteel.darker(120));
  for (const qreal x : {24.0, 41.0, 59.0, 76.0}) rivet(p, {x, 88});
  glint(p, {34, 54}, {34, 68}, 2, 170);
  p.restore();
}

void gauntletsOfFury(QPainter& p) {
  // The glow and the three flames come first, so the fist stands in front of the fire.
  glow(p, {50, 50}, 50, QColor(255, 100, 20), 170);
  fire(p, {30, 44}, 30, 42, -6);
  fire(p, {70, 44}, 30, 42, 6);
  fire(p, {50, 34}, 36, 34);
  const QColor hot(176, 88, 64);
  // A clenched armoured fist: four knuckle plates, the thumb across, a flared cuff.
  const QPainterPath back = roundRect(QRectF(24, 40, 52, 32), 9);
  metal(p, back, hot);
  for (int i = 0; i < 4; ++i) {
    // Four plates of 13 starting at x 24 end at 76, exactly the width of the back of the hand.
    metal(p, roundRect(QRectF(24 + i * 13, 28, 13, 18), 5), hot.lighter(110), 1.8);
    // The spike is centred 6.5 from the plate's left edge, which is its middle: x 30.5 for the
    // first plate.
    metal(p, polygon({{28.5 + i * 13, 29}, {30.5 + i * 13, 22}, {32.5 + i * 13, 29}}), QColor(220, 220, 230), 1.2);
  }
  // The thumb must follow the knuckles and the back of the hand, as it is folded across them.
  metal(p, roundRect(QRectF(26, 50, 32, 11), 5.5), hot.lighter(120), 1.8);
  metal(p, polygon({{28, 70}, {72, 70}, {80, 96}, {20, 96}}), hot.darker(110));
  p.setPen(QPen(QColor(255, 200, 90, 220), 1.6));
  p.drawLine(QPointF(30, 80), QPointF(70, 80));
}

void sandals(QPainter& p) {
  p.save();
  rotateAbout(p, {50, 50}, 14);
  QPainterPath sole;
  sole.moveTo(50, 6);
  sole.cubicTo(70, 6, 72, 40, 66, 60);
  sole.cubicTo(62, 80, 66, 94, 50, 94);
  sole.cubicTo(34, 94, 38, 80, 34, 60);
  sole.cubicTo(28, 40, 30, 6, 50, 6);
  sole.closeSubpath();
  shadow(p, sole);
  fill(p, sole, QColor(222, 176, 116), QColor(140, 94, 48));
  const QColor strap(110, 62, 28);
  QPainterPath straps;
  // Four separate strokes share one path: two that cross, one over the toes and one at the heel.
  // They are as wide as each other, so one cord call draws them all.
  straps.moveTo(33, 30);
  straps.lineTo(67, 46);
  straps.moveTo(67, 30);
  straps.lineTo(33, 46);
  straps.moveTo(40, 17);
  straps.lineTo(60, 17);
  straps.moveTo(35, 72);
  straps.quadTo(50, 66, 65, 72);
  cord(p, straps, 5, strap);
  QPainterPath laces;
  // The laces start at (35, 72) and (65, 72), the ends of the heel strap, and need a path of their
  // own because they are thinner.
  laces.moveTo(35, 72);
  laces.cubicTo(24, 70, 22, 58, 14, 60);
  laces.moveTo(65, 72);
  laces.cubicTo(76, 70, 78, 58, 86, 60);
  cord(p, laces, 2, strap);
  // The buckle is centred on (50, 38), where the two crossed straps meet, and hides the crossing.
  metal(p, roundRect(QRectF(46, 34, 8, 8), 1.5), kGoldMetal, 1.2);
  p.restore();
}

void bootsOfSpeed(QPainter& p) {
  p.setPen(QPen(QColor(255, 255, 255, 150), 2.6, Qt::SolidLine, Qt::RoundCap));
  // The streaks trail behind the heel and shrink from 20 to 5 units going down. Even the longest
  // ends at x 22, left of the boot, whose toe points the other way, so it seems to run to the
  // right.
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(2 + i * 3, 28 + i * 16), QPointF(22 - i * 2, 28 + i * 16));
  const QPainterPath b = boot();
  shadow(p, b);
  const QColor leather(130, 92, 56);
  fill(p, b, leather.lighter(130), leather.darker(180));
  // The sole spans x 24 to 96, a little more than the boot's 28 to 93, and covers its lower edge
  // at y 88.
  fill(p, roundRect(QRectF(24, 86, 72, 7), 2), QColor(60, 40, 24), QColor(20, 12, 6), 1.6);
  // The cuff is wider than the shaft by three units on both sides and covers its top edge.
  fill(p, roundRect(QRectF(29, 6, 36, 12), 3), QColor(110, 210, 220), QColor(30, 110, 130), 1.6);
  p.setPen(QPen(QColor(240, 230, 200), 1.6));
  for (int i = 0; i < 4; ++i) {
    p.drawLine(QPointF(54, 24 + i * 9), QPointF(62, 30 + i * 9));
    p.drawLine(QPointF(62, 24 + i * 9), QPointF(54, 30 + i * 9));
  }
  QPainterPath swirl;
  swirl.moveTo(64, 74);
  swirl.cubicTo(74, 70, 86, 74, 90, 80);
  p.setPen(QPen(QColor(140, 230, 240), 2.2, Qt::SolidLine, Qt::RoundCap));
  // The swirl is an open curve and must not be filled with the brush left from earlier drawing.
  p.setBrush(Qt::NoBrush);
  p.drawPath(swirl);
}

void wingedBoots(QPainter& p) {
  glow(p, {50, 50}, 50, QColor(200, 240, 255), 140);
  p.save();
  // The tilt applies to the boot and wing together, so the wing stays fixed to the leather. The
  // glow before it and the sparkles after the restore keep to the untilted square.
  rotateAbout(p, {50, 50}, -8);
  const QPainterPath b = boot();
  shadow(p, b);
  const QColor leather(170, 120, 70);
  fill(p, b, leather.lighter(125), leather.darker(170));
  fill(p, roundRect(QRectF(24, 86, 72, 7), 2), QColor(90, 56, 30), QColor(30, 18, 8), 1.6);
  metal(p, roundRect(QRectF(29, 6, 36, 12), 3), kGoldMetal, 1.6);
  // Painted after the cuff, with its root inside the shaft, so the wing lies over the boot. Before
  // the tilt, the longest feather reaches to about (97, 19), close to the right edge: a larger
  // size would pass it.
  wing(p, {56, 34}, 44);
  p.restore();
  sparkle(p, {20, 16}, 5);
  sparkle(p, {86, 88}, 4);
}

}  // namespace sandbox::art::motifs
