/*
 * Paints a numbered portrait in a 200 x 200 space. paintFace turns the number into a Look and
 * passes it through a fixed series of layers, from the ground at the back to the headgear in
 * front. The ears, head and features are placed relative to the Look's centre and head size, so
 * they move and grow together, and race and sex then adjust the shapes. Random details are seeded
 * from the Look's own colours, so repainting a number puts them in the same places. Layers leave
 * pen and brush as they last used them, so each has to set its own before drawing.
 */
#include "FaceArt.h"

#include "FaceKit.h"
#include "Palette.h"

#include <QRadialGradient>
#include <QRandomGenerator>

namespace sandbox::art {
namespace {

using namespace face;

void paintGround(QPainter& p, const Look& l) {
  // The lower corners are about 158 from this centre, beyond the radius of 150, so they get the
  // last colour unmixed.
  QRadialGradient ground(QPointF(100, 78), 150);
  ground.setColorAt(0, l.glow.lighter(120));
  ground.setColorAt(0.45, mix(l.glow, kInk, 0.55));
  ground.setColorAt(1, kInkDeep);
  p.fillRect(QRectF(0, 0, 200, 200), ground);
  // A medallion behind the head, and a few motes of gold.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(alpha(kGold, 70), 2));
  p.drawEllipse(QPointF(100, 84), 80, 80);
  p.setPen(QPen(alpha(kGold, 36), 1));
  p.drawEllipse(QPointF(100, 84), 87, 87);
  // Looks with the same glow colour also share their pattern of motes.
  QRandomGenerator random(quint32(l.glow.rgb()));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 14; ++i) {
    p.setBrush(alpha(kGold, 40 + random.bounded(80)));
    const qreal r = 0.8 + random.bounded(1.6);
    // The motes keep to x 8 to 192 and y 6 to 116, the upper part of the picture.
    p.drawEllipse(QPointF(8 + random.bounded(184.0), 6 + random.bounded(110.0)), r, r);
  }
}

void paintEars(QPainter& p, const Look& l) {
  const qreal cx = l.c.x(), y = l.c.y() + 2;
  QPainterPath ear;
  // Only the ear on the side of greater x is described; the other is its mirror image. The elf and
  // hobbit outlines start 2 units inside the head's edge, so no gap opens between ear and head.
  if (l.race == Elf) {
    ear.moveTo(cx + l.hw - 2, y - 6);
    ear.cubicTo(cx + l.hw + 12, y - 14, cx + l.hw + 26, y - 30, cx + l.hw + 30, y - 38);
    ear.cubicTo(cx + l.hw + 22, y - 18, cx + l.hw + 16, y + 6, cx + l.hw - 2, y + 14);
    ear.closeSubpath();
  } else if (l.race == Hobbit) {
    ear.moveTo(cx + l.hw - 2, y - 8);
    ear.cubicTo(cx + l.hw + 8, y - 20, cx + l.hw + 16, y - 16, cx + l.hw + 14, y - 2);
    ear.cubicTo(cx + l.hw + 14, y + 10, cx + l.hw + 6, y + 16, cx + l.hw - 2, y + 14);
    ear.closeSubpath();
  } else {
    ear.addEllipse(QPointF(cx + l.hw, y + 2), 8, 13);
  }
  // The inner fold: the ear's own outline, smaller, towards where it joins the head.
  QTransform fold;
  // Transforms apply to points in reverse order: shift to the origin, shrink, then move to the
  // head's edge. An elf's ear tip, 30 beyond the edge, ends up (30 + 4) * 0.55 = 18.7 beyond it.
  fold.translate(cx + l.hw, y + 3);
  fold.scale(0.55, 0.62);
  fold.translate(-(cx + l.hw - 4), -(y + 3));
  const QPainterPath inner = fold.map(ear);
  for (int side : {1, -1}) {
    const QPainterPath outer = side > 0 ? ear : mirrored(ear, cx);
    fill(p, outer, shaded(l.skin.darker(104), outer.boundingRect().center(), 20), kInkLine, 1.4);
    fill(p, side > 0 ? inner : mirrored(inner, cx), alpha(l.skin.darker(125), 160));
  }
  if (l.earring) {
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kGold);
    for (int side : {-1, 1}) p.drawEllipse(QPointF(cx + side * (l.hw + 2), y + 16), 2.6, 2.6);
  }
}

// Describes one half from crown to chin and mirrors it, so the head is symmetrical whatever its
// proportions. The stubble reuses the same outline as its clip.
QPainterPath headPath(const Look& l) {
  const qreal cx = l.c.x(), cy = l.c.y(), top = cy - l.hh;
  QPainterPath half;
  half.moveTo(cx, top);
  half.cubicTo(cx + l.hw * 0.62, top, cx + l.hw, cy - l.hh * 0.55, cx + l.hw, cy - 6);
  // jaw is a fraction of hw, while chin is a plain distance from the middle line.
  half.cubicTo(cx + l.hw, cy + l.hh * 0.38, cx + l.hw * l.jaw, cy + l.hh * 0.74, cx + l.chin, cy + l.hh * 0.95);
  half.quadTo(cx, cy + l.hh * 1.04, cx, cy + l.hh * 1.02);
  QPainterPath head = half;
  // Reversed, the mirrored half starts at the chin where the first half ends and runs back up to
  // the crown. Unreversed, it would be joined by a line straight through the face.
  head.connectPath(mirrored(half, cx).toReversed());
  head.closeSubpath();
  return head;
}

void paintHead(QPainter& p, const Look& l) {
  const QPainterPath head = headPath(l);
  QRadialGradient skin(l.c + QPointF(-8, -12), l.hw * 1.7);
  skin.setColorAt(0, l.skin.lighter(110));
  skin.setColorAt(0.55, l.skin);
  skin.setColorAt(1, l.skin.darker(128));
  fill(p, head, skin, kInkLine, 1.6);
  // Cheeks: rosy for hobbits and dwarves, faint for the rest.
  const int rosy = l.race == Hobbit || l.race == Dwarf ? 90 : l.woman ? 55 : 30;
  for (int side : {-1, 1}) {
    const QPointF at = l.c + QPointF(side * l.hw * 0.55, l.hh * 0.28);
    QRadialGradient blush(at, 12);
    // rosy is the alpha at the middle of the cheek. Race is tested before sex, so a hobbit woman
    // gets 90, not 55.
    blush.setColorAt(0, QColor(224, 96, 96, rosy));
    blush.setColorAt(1, QColor(224, 96, 96, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    p.drawEllipse(at, 12, 9);
  }
  if (l.freckles) {
    QRandomGenerator random(quint32(l.hair.rgb()));
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(l.skin.darker(150), 150));
    for (int i = 0; i < 18; ++i) {
      // Alternating sides puts nine freckles on each cheek, at least 6 from the middle line to
      // leave the nose bridge clear.
      const int side = i % 2 ? 1 : -1;
      p.drawEllipse(l.c + QPointF(side * (6 + random.bounded(l.hw * 0.55)), 8 + random.bounded(10.0)), 1, 1);
    }
  }
  if (l.stubble) {  // a shadow of beard: fine dots over the jaw and the chin
    QPainterPath upper;
    upper.addRect(QRectF(0, 0, 200, l.c.y() + l.hh * 0.3));
    p.save();
    // Leaves only the part of the head below 0.3 of hh under the centre. This replaces the
    // picture's clip until the restore; dots are scattered over the whole lower face, and those
    // outside the jaw are simply cut off.
    p.setClipPath(head.subtracted(upper));
    QRandomGenerator random(quint32(l.skin.rgb()));
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(mix(l.hair, kInkLine, 0.5), 110));
    for (int i = 0; i < 420; ++i)
      p.drawEllipse(QPointF(l.c.x() - l.hw + random.bounded(2 * l.hw), l.c.y() + random.bounded(l.hh * 1.1)), 0.6, 0.6);
    p.restore();
  }
}

// Draws one eye around the given point. The outline is the same for both eyes; side only turns the
// elf's tilt and the lashes outwards.
void paintEye(QPainter& p, const Look& l, const QPointF& at, int side) {
  // w and h are roughly half the width and half the height: long and narrow for elves, large and
  // round for hobbits.
  const qreal w = l.race == Elf      ? 10
                  : l.race == Hobbit ? 9.5
                                     : 9,
              h = l.race == Hobbit ? 6.5
                  : l.race == Elf  ? 4.6
                                   : 5.4;
  p.save();
  p.translate(at);
  if (l.race == Elf) p.rotate(side * -9);  // the outer corners rise
  QPainterPath eye;
  eye.moveTo(-w, 0);
  eye.cubicTo(-w * 0.5, -h * 1.5, w * 0.5, -h * 1.5, w, -h * 0.2);
  eye.cubicTo(w * 0.4, h * 1.2, -w * 0.5, h * 1.1, -w, 0);
  fill(p, eye, QColor(248, 244, 238));
  p.save();
  // The iris is taller than the opening, so the clip lets the lids cut it off. The inner save and
  // restore end the clip before the lid and lashes, which reach outside the eye.
  p.setClipPath(eye);
  QRadialGradient iris(QPointF(-0.8, -1), h * 1.3);
  iris.setColorAt(0, l.iris.lighter(150));
  iris.setColorAt(0.7, l.iris);
  iris.setColorAt(1, l.iris.darker(200));
  p.setPen(Qt::NoPen);
  p.setBrush(iris);
  p.drawEllipse(QPointF(0, -0.5), h * 1.15, h * 1.15);
  p.setBrush(QColor(16, 12, 12));
  p.drawEllipse(QPointF(0, -0.5), h * 0.5, h * 0.5);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(-h * 0.4, -h * 0.55), 1.3, 1.3);
  p.restore();
  // The upper lid, heavier with lashes.
  QPainterPath lid;
  lid.moveTo(-w - 1, 0.5);
  lid.cubicTo(-w * 0.5, -h * 1.55, w * 0.5, -h * 1.55, w + 1, -h * 0.2);
  p.setPen(QPen(kInkLine, l.woman ? 2.6 : 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(lid);
  if (l.woman) {
    p.setPen(QPen(kInkLine, 1.6, Qt::SolidLine, Qt::RoundCap));
    const qreal outer = side > 0 ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
      // The first lash starts at the outer corner, the next two 3 and 6 units further in and 1
      // higher, each flatter than the one before.
      const QPointF from(outer * (w - i * 3), -h * 0.6 - (i ? 1.0 : 0.0));
      p.drawLine(from, from + QPointF(outer * 3.5, -3 + i * 0.6));
    }
  }
  p.setPen(QPen(alpha(l.skin.darker(160), 150), 1));
  p.drawArc(QRectF(-w * 0.8, -h * 2.6, w * 1.6, h * 2.2), 30 * 16, 120 * 16);  // the crease above
  p.restore();
}

void paintFeatures(QPainter& p, const Look& l) {
  const qreal cx = l.c.x(), eyeY = l.c.y() + (l.race == Hobbit ? 2 : 0), dx = l.hw * 0.44;
  for (int side : {-1, 1}) paintEye(p, l, QPointF(cx + side * dx, eyeY), side);

  // Brows.
  const QColor brow = l.hair.lightness() > 200 ? l.hair.darker(150) : l.hair.darker(115);
  // Only dwarf men get the heavy brows; a dwarf woman has the same 2.6 as other women.
  const qreal browW = l.race == Dwarf && !l.woman ? 6.5 : l.woman ? 2.6 : 4;
  p.setPen(QPen(brow, browW, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int side : {-1, 1}) {
    QPainterPath b;
    const qreal lift = l.race == Elf ? 5 : l.woman ? 2 : 0;
    b.moveTo(cx + side * (dx - 10), eyeY - 11);
    // The lift raises the outer end fully and the control point by half: an elf's brow ends 15
    // above the eye line, against 10 for a man of another race.
    b.quadTo(cx + side * dx, eyeY - 15 - lift * 0.5, cx + side * (dx + 11), eyeY - 10 - lift);
    p.drawPath(b);
  }

  // Nose: a shadow down one side and the nostrils; large and round on a dwarf.
  const qreal noseY = l.c.y() + l.hh * (l.race == Hobbit ? 0.3 : 0.33);
  if (l.race == Dwarf) {
    QPainterPath nose;
    const qreal size = l.woman ? 0.78 : 1;
    nose.addEllipse(QPointF(cx, noseY - 2), 10 * size, 9 * size);
    fill(p, nose, shaded(l.skin.darker(108), QPointF(cx - 3, noseY - 6), 12), alpha(kInkLine, 160), 1.2);
  } else {
    QPainterPath ridge;
    ridge.moveTo(cx + 3, eyeY + 4);
    ridge.quadTo(cx + 6, noseY - 6, cx + 6, noseY);
    p.setPen(QPen(alpha(l.skin.darker(150), 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(ridge);
  }
  const qreal nostril = l.race == Dwarf ? 7 : l.race == Elf ? 4 : 5;
  p.setPen(QPen(alpha(kInkLine, 170), 1.5, Qt::SolidLine, Qt::RoundCap));
  // The angles run from 180 to 340 degrees here and from 200 to 360 below, which makes the two
  // nostrils mirror images.
  p.drawArc(QRectF(cx - nostril - 3, noseY - 2, 6, 5), 180 * 16, 160 * 16);
  p.drawArc(QRectF(cx + nostril - 3, noseY - 2, 6, 5), 200 * 16, 160 * 16);

  // Mouth: lips for the women, a line with a lighter lower lip for the men.
  const qreal mouthY = l.c.y() + l.hh * 0.58, mw = l.race == Elf ? 10 : 12.5;
  const qreal smile = l.race == Hobbit ? 3 : 1.5;
  if (l.woman) {
    QPainterPath upper;
    upper.moveTo(cx - mw, mouthY);
    upper.cubicTo(cx - mw * 0.5, mouthY - 4, cx - 2, mouthY - 4.5, cx, mouthY - 2.5);
    upper.cubicTo(cx + 2, mouthY - 4.5, cx + mw * 0.5, mouthY - 4, cx + mw, mouthY);
    upper.quadTo(cx, mouthY + 1.5, cx - mw, mouthY);
    QPainterPath lower;
    lower.moveTo(cx - mw, mouthY);
    // The same curve as the upper lip's lower edge, so the lips meet without a gap. The upper lip
    // is filled second and its outline lies over the seam.
    lower.quadTo(cx, mouthY + 1.5, cx + mw, mouthY);
    lower.quadTo(cx, mouthY + 9, cx - mw, mouthY);
    fill(p, lower, falling(l.lips, mouthY, mouthY + 8), alpha(l.lips.darker(150), 200), 1);
    fill(p, upper, l.lips.darker(112), alpha(l.lips.darker(150), 200), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(cx + 2, mouthY + 3.5), 3.5, 1.4);
  } else {
    QPainterPath line;
    line.moveTo(cx - mw, mouthY - smile * 0.5);
    line.quadTo(cx, mouthY + smile, cx + mw, mouthY - smile * 0.5);
    p.setPen(QPen(QColor(120, 52, 48), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.setPen(QPen(alpha(l.skin.darker(135), 140), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(cx - 6, mouthY + 2, 12, 6), 200 * 16, 140 * 16);
  }
}

}  // namespace

void paintFace(QPainter& p, int n) {
  const Look l = lookOf(n);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Set before the scaling, so it bounds the finished picture and not the enlarged figure. It
  // replaces a clip set by the caller, which returns with the restore.
  p.setClipRect(QRectF(0, 0, 200, 200));
  paintGround(p, l);
  // Head and shoulders fill the picture; the ground stays as it is.
  p.translate(100, 100);
  // Together the three steps enlarge the figure about (100, 92) and put that point at the
  // picture's centre. What stays visible is x from about 14 to 186 and y from about 6 to 178 in
  // the figure's coordinates.
  p.scale(1.16, 1.16);
  p.translate(-100, -92);
  // From here on the order is depth: each call paints over the earlier ones, so moving one changes
  // what is hidden.
  paintBackHair(p, l);
  paintBody(p, l);
  // An elf's ears show through the hair, anyone else's are under it.
  if (l.race != Elf) paintEars(p, l);
  paintHead(p, l);
  paintFeatures(p, l);
  paintBeard(p, l);
  paintFrontHair(p, l);
  if (l.race == Elf) paintEars(p, l);
  paintHeadgear(p, l);
  p.restore();
}

}  // namespace sandbox::art
