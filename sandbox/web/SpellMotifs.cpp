// Spells that strike, cure, break or steal.
#include "MotifFamilies.h"
#include "MotifKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace sandbox::art::motifs {

using namespace kit;

void fireball(QPainter& p) {
  glow(p, {44, 58}, 50, QColor(255, 110, 20), 160);
  // The ball flies down to the left; its tongues trail up to the right.
  p.save();
  p.translate(44, 58);
  p.rotate(48);
  fire(p, QPointF(0, 18), 52, 82);
  fire(p, QPointF(-14, 12), 24, 54, -10);
  fire(p, QPointF(14, 12), 24, 58, 10);
  p.restore();
  QRadialGradient core(QPointF(40, 62), 24);
  core.setColorAt(0, QColor(255, 255, 235));
  core.setColorAt(0.35, QColor(255, 220, 90));
  core.setColorAt(0.75, QColor(250, 120, 30));
  core.setColorAt(1, QColor(180, 36, 10));
  p.setPen(outline(1.6));
  p.setBrush(core);
  p.drawEllipse(QPointF(44, 58), 21, 21);
  glint(p, {34, 50}, {40, 45}, 3, 200);
  sparkle(p, {18, 30}, 4, QColor(255, 230, 150));
  sparkle(p, {80, 82}, 3, QColor(255, 230, 150));
}

void lightningBolt(QPainter& p) {
  glow(p, {50, 66}, 46, QColor(255, 250, 170), 150);
  const QPainterPath bolt = polygon({{58, 24}, {32, 62}, {48, 62}, {36, 98}, {76, 48}, {58, 48}, {72, 24}});
  glow(p, {54, 60}, 26, QColor(255, 255, 255), 200);
  fill(p, bolt, QColor(255, 255, 240), QColor(255, 206, 50));
  glint(p, {56, 30}, {40, 56}, 2, 230);
  QPainterPath cloud = ellipse({28, 26}, 18, 13);
  cloud = cloud.united(ellipse({52, 17}, 21, 16)).united(ellipse({75, 25}, 18, 13));
  cloud = cloud.united(roundRect(QRectF(12, 22, 78, 18), 9));
  fill(p, cloud, QColor(170, 180, 205), QColor(48, 54, 82));
  p.setPen(QPen(QColor(255, 255, 255, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(36, 6, 30, 22), 60 * 16, 80 * 16);
  sparkle(p, {36, 96}, 7);
  sparkle(p, {22, 84}, 3.5);
  sparkle(p, {50, 90}, 3);
}

void meteor(QPainter& p) {
  const QPointF c(36, 66);
  // A straight burning trail, wide at the rock and fading far behind it.
  QLinearGradient heat(c, QPointF(94, 8));
  heat.setColorAt(0, QColor(255, 240, 150, 255));
  heat.setColorAt(0.35, QColor(255, 130, 30, 220));
  heat.setColorAt(1, QColor(200, 40, 10, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(heat);
  p.drawPath(polygon({{17, 51}, {90, 4}, {98, 12}, {51, 85}}));
  p.setBrush(QColor(255, 250, 210, 150));
  p.drawPath(polygon({{26, 58}, {88, 12}, {91, 15}, {44, 76}}));
  glow(p, c, 32, QColor(255, 160, 60), 200);
  const QPainterPath rock =
      polygon({{14, 62}, {20, 48}, {32, 44}, {44, 46}, {56, 56}, {58, 70}, {52, 82}, {40, 88}, {26, 86}, {16, 76}});
  fill(p, rock, QColor(160, 118, 84), QColor(48, 28, 18));
  p.setBrush(QColor(40, 22, 14, 170));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(30, 62), 6, 4.5);
  p.drawEllipse(QPointF(44, 76), 5, 3.5);
  p.drawEllipse(QPointF(26, 78), 3, 2.5);
  // Glowing cracks on the side that faces the fall.
  p.setPen(QPen(QColor(255, 170, 50), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawPolyline(QPolygonF{{18, 70}, {24, 72}, {28, 82}});
  p.drawPolyline(QPolygonF{{38, 84}, {44, 86}, {50, 80}});
  for (const QPointF& at : {QPointF(70, 58), QPointF(62, 84), QPointF(82, 42)}) {
    fill(p, polygon({at + QPointF(-3, -2), at + QPointF(2, -3), at + QPointF(3, 2), at + QPointF(-2, 3)}),
         QColor(150, 110, 80), QColor(60, 34, 20), 1.2);
    glow(p, at + QPointF(4, -4), 5, QColor(255, 150, 40), 160);
  }
}

void healingLight(QPainter& p) {
  glow(p, {50, 50}, 50, QColor(255, 248, 200), 220);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);  // soft rays need no antialiasing, which is slow
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 230, 120));
  for (int i = 0; i < 16; ++i) {
    const qreal a = i * M_PI / 8, b = a + 0.09;
    p.drawPolygon(QPolygonF{
        {50, 50}, QPointF(50, 50) + QPointF(qCos(a), qSin(a)) * 52, QPointF(50, 50) + QPointF(qCos(b), qSin(b)) * 52});
  }
  p.restore();
  const QPainterPath h = heart(QRectF(22, 24, 56, 52));
  shadow(p, h);
  fill(p, h, QColor(255, 150, 165), QColor(180, 20, 55));
  fill(p, roundRect(QRectF(45, 34, 10, 30), 2), Qt::white, QColor(215, 255, 225), 1.6);
  fill(p, roundRect(QRectF(35, 44, 30, 10), 2), Qt::white, QColor(215, 255, 225), 1.6);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(46, 45, 8, 8));
  glint(p, {30, 38}, {34, 32}, 3, 200);
  sparkle(p, {18, 20}, 5);
  sparkle(p, {84, 22}, 4);
  sparkle(p, {80, 84}, 5);
}

void greaterHealing(QPainter& p) {
  glow(p, {50, 36}, 48, QColor(255, 240, 170), 200);
  QLinearGradient beam(QPointF(50, 36), QPointF(50, 0));
  beam.setColorAt(0, QColor(255, 255, 240, 220));
  beam.setColorAt(1, QColor(255, 255, 240, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(beam);
  p.drawPath(polygon({{30, 34}, {70, 34}, {84, 0}, {16, 0}}));
  QPainterPath bowl;
  bowl.moveTo(22, 32);
  bowl.lineTo(78, 32);
  bowl.cubicTo(78, 58, 62, 66, 50, 66);
  bowl.cubicTo(38, 66, 22, 58, 22, 32);
  bowl.closeSubpath();
  const QColor gold(222, 176, 64);
  shadow(p, bowl);
  metal(p, bowl, gold);
  fill(p, ellipse({50, 33}, 27, 5), Qt::white, QColor(255, 230, 140), 1.6);
  metal(p, roundRect(QRectF(46, 64, 8, 18), 2), gold);
  metal(p, ellipse({50, 72}, 8, 4), gold, 1.6);
  QPainterPath foot;
  foot.moveTo(42, 80);
  foot.lineTo(58, 80);
  foot.cubicTo(62, 86, 70, 88, 72, 92);
  foot.lineTo(28, 92);
  foot.cubicTo(30, 88, 38, 86, 42, 80);
  foot.closeSubpath();
  metal(p, foot, gold);
  gem(p, {50, 48}, 6, QColor(220, 40, 60));
  gem(p, {34, 44}, 3.5, QColor(60, 120, 230));
  gem(p, {66, 44}, 3.5, QColor(60, 120, 230));
  sparkle(p, {38, 16}, 4);
  sparkle(p, {62, 8}, 5);
  sparkle(p, {52, 22}, 3);
}

void shatter(QPainter& p) {
  glow(p, {50, 50}, 48, QColor(200, 235, 255), 200);
  fill(p, star(QPointF(50, 50), 26, 9, 9, 8), Qt::white, QColor(180, 220, 255), 1.6);
  // Shards thrown outwards, each pointing away from the burst.
  for (int i = 0; i < 7; ++i) {
    const qreal a = qDegreesToRadians(-80.0 + i * 52);
    const QPointF dir(qCos(a), qSin(a)), side(-dir.y(), dir.x());
    const qreal r = 30 + (i % 3) * 5, len = 14 + (i % 2) * 6, w = 5 + (i % 3);
    const QPointF base = QPointF(50, 50) + dir * r;
    const QPainterPath shard = polygon({base - side * w, base + dir * len, base + side * w * 0.6, base - dir * 4});
    fill(p, shard, QColor(225, 245, 255), QColor(60, 110, 175));
    glint(p, base - side * w * 0.4, base + dir * len * 0.7, 1.2, 200);
  }
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 9; ++i) {
    const qreal a = qDegreesToRadians(i * 40.0 + 15);
    p.drawLine(QPointF(50, 50) + QPointF(qCos(a), qSin(a)) * 16, QPointF(50, 50) + QPointF(qCos(a), qSin(a)) * 27);
  }
}

void cataclysm(QPainter& p) {
  glow(p, {50, 30}, 50, QColor(255, 90, 20), 170);
  QPainterPath smoke = ellipse({34, 18}, 16, 11).united(ellipse({56, 12}, 18, 12)).united(ellipse({74, 22}, 14, 10));
  fill(p, smoke, QColor(110, 90, 90, 230), QColor(40, 26, 26, 230), 1.6);
  fire(p, {50, 46}, 34, 44);
  const QPainterPath mountain = polygon({{2, 98}, {34, 44}, {44, 48}, {56, 44}, {66, 46}, {98, 98}});
  fill(p, mountain, QColor(120, 86, 62), QColor(36, 22, 16));
  fill(p, ellipse({50, 46}, 12, 4), QColor(255, 240, 150), QColor(255, 110, 20), 1.4);
  // Lava winding down the slopes.
  QPainterPath left, right;
  left.moveTo(44, 48);
  left.cubicTo(40, 56, 44, 62, 36, 70);
  left.cubicTo(30, 78, 34, 86, 24, 98);
  right.moveTo(56, 48);
  right.cubicTo(60, 58, 56, 66, 64, 74);
  right.cubicTo(70, 82, 66, 90, 74, 98);
  for (const QPainterPath& flow : {left, right}) {
    cord(p, flow, 5, QColor(255, 120, 20));
    p.setPen(QPen(QColor(255, 236, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(flow);
  }
  for (const QPointF& at : {QPointF(18, 26), QPointF(84, 40), QPointF(70, 6)}) {
    fill(p, polygon({at + QPointF(-4, -2), at + QPointF(1, -4), at + QPointF(4, 1), at + QPointF(-1, 4)}),
         QColor(140, 100, 70), QColor(40, 24, 16), 1.2);
    glow(p, at + QPointF(3, 3), 6, QColor(255, 140, 30), 170);
  }
}

void thiefsHand(QPainter& p) {
  glow(p, {36, 28}, 26, QColor(255, 220, 120), 200);
  sphere(p, {36, 28}, 14, QColor(236, 186, 56));
  p.setPen(QPen(QColor(140, 96, 20), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(36, 28), 10, 10);
  fill(p, star(QPointF(36, 28), 6, 2.6, 5), QColor(255, 245, 200), QColor(190, 140, 30), 1);
  glint(p, {28, 22}, {31, 19}, 2.5, 220);
  // A shadowy hand reaches up for it, fingers apart.
  glow(p, {56, 64}, 34, QColor(170, 110, 230), 150);
  p.save();
  rotateAbout(p, {60, 80}, -28);
  const QColor light(160, 116, 220), dark(44, 18, 80);
  const qreal tops[] = {42, 36, 38, 46};
  for (int i = 0; i < 4; ++i)
    fill(p, roundRect(QRectF(46 + i * 7.6, tops[i], 7.4, 70 - tops[i]), 3.7), light, dark, 1.8);
  fill(p, turned(roundRect(QRectF(30, 62, 22, 9), 4.5), {48, 68}, -30), light, dark, 1.8);
  fill(p, roundRect(QRectF(45, 58, 32, 38), 12), light, dark, 1.8);
  p.setPen(QPen(QColor(230, 200, 255, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(48.5 + i * 7.6, tops[i] + 3), QPointF(48.5 + i * 7.6, tops[i] + 9));
  p.restore();
  for (int i = 0; i < 3; ++i) glow(p, {30.0 + i * 22, 92}, 14, QColor(120, 60, 170), 110);
}

}  // namespace sandbox::art::motifs
