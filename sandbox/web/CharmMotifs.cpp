// Spells that raise or lower what a character is: blessings and curses.
#include "MotifFamilies.h"
#include "MotifKit.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QtMath>

namespace sandbox::art::motifs {

using namespace kit;

namespace {

const QColor kSkin(236, 184, 136), kSkinDark(150, 90, 56);

// The tip is the highest point and the notch lies 0.4 of `half` below it. With tip (18, 14) and
// half 10 the arms end at (28, 24) and (8, 24), and the notch is at (18, 18).
QPainterPath upChevron(const QPointF& tip, qreal half) {
  return polygon({tip, tip + QPointF(half, half), tip + QPointF(half * 0.6, half * 1.4), tip + QPointF(0, half * 0.4),
                  tip + QPointF(-half * 0.6, half * 1.4), tip + QPointF(-half, half)});
}

// A clock face: ivory dial, twelve marks, hands at ten past ten.
void dial(QPainter& p, const QPointF& c, qreal r) {
  sphere(p, c, r, QColor(245, 234, 206));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 160, 60), r * 0.12));
  p.drawEllipse(c, r * 0.92, r * 0.92);
  p.setPen(QPen(QColor(60, 40, 20), r * 0.07, Qt::SolidLine, Qt::RoundCap));
  // Marks stand 30 degrees apart; those at i = 0, 3, 6 and 9 reach out to 0.76 of the radius
  // instead of 0.7, which stresses the quarters.
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * M_PI / 6;
    const QPointF d(qCos(a), qSin(a));
    p.drawLine(c + d * r * 0.62, c + d * r * (i % 3 ? 0.7 : 0.76));
  }
  p.setPen(QPen(QColor(30, 20, 10), r * 0.1, Qt::SolidLine, Qt::RoundCap));
  // Negative y points up. The first hand is the shorter, about 0.41 of the radius against 0.58,
  // and the hub drawn last covers the point where they meet.
  p.drawLine(c, c + QPointF(-r * 0.36, -r * 0.2));
  p.drawLine(c, c + QPointF(r * 0.3, -r * 0.5));
  sphere(p, c, r * 0.1, QColor(220, 170, 50), 0.8);
}

}  // namespace

void might(QPainter& p) {
  glow(p, {54, 50}, 50, QColor(255, 170, 60), 170);
  // A flexed arm: upper arm from the left, forearm raised, fist on top.
  QPainterPath arm = ellipse({34, 74}, 30, 14);
  // The parts are united into one path before filling, so the outline follows the whole arm and no
  // seams show where the shapes overlap.
  arm = arm.united(ellipse({38, 62}, 17, 13));
  arm = arm.united(turned(roundRect(QRectF(56, 30, 20, 48), 10), {66, 54}, 10));
  arm = arm.united(roundRect(QRectF(52, 10, 28, 26), 10));
  shadow(p, arm);
  fill(p, arm, kSkin, kSkinDark);
  p.setPen(QPen(QColor(120, 70, 40, 160), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, anticlockwise from the right: this runs from 20 to
  // 160 degrees, the upper curve of the muscle.
  p.drawArc(QRectF(24, 52, 28, 20), 20 * 16, 140 * 16);
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(58 + i * 6, 14), QPointF(58 + i * 6, 22));
  // The band gets the same 10 degree turn as the forearm, or it would sit askew on it.
  metal(p, turned(roundRect(QRectF(56, 36, 22, 7), 2), {66, 40}, 10), QColor(220, 172, 50), 1.6);
  glint(p, {28, 58}, {40, 52}, 2.5, 160);
  // Two chevrons pointing up, one 18 below the other, mark this as a rise in strength.
  fill(p, upChevron({18, 14}, 10), QColor(255, 240, 150), QColor(220, 140, 30), 1.6);
  fill(p, upChevron({18, 32}, 10), QColor(255, 240, 150), QColor(220, 140, 30), 1.6);
}

void weakness(QPainter& p) {
  // A row of violet glows along the bottom; frailty, exhaustion and timeDrain stand on a similar
  // row. The 20.0 makes the sum floating point, since braces refuse an int variable where a qreal
  // is wanted.
  for (int i = 0; i < 4; ++i) glow(p, {20.0 + i * 20, 90}, 18, QColor(140, 80, 190), 120);
  const QColor iron(96, 96, 112);
  QPainterPath shackle;
  // Moves to the start of the arc first, as arcTo would otherwise draw a line from the origin. A
  // sweep of 300 degrees from 300 ends at 240, leaving a 60 degree gap at the bottom of the ring.
  shackle.arcMoveTo(QRectF(12, 8, 28, 28), 300);
  shackle.arcTo(QRectF(12, 8, 28, 28), 300, 300);
  cord(p, shackle, 6, iron.lighter(130));
  // Chain links down to the ball, each turned across the one before.
  for (int i = 0; i < 5; ++i) {
    const QPointF at(36 + i * 6.2, 36 + i * 6.2);
    QPainterPath link;
    link.addEllipse(at, i % 2 ? 3.0 : 6.0, i % 2 ? 6.0 : 3.0);
    cord(p, turned(link, at, 45), 2.6, iron.lighter(140));
  }
  sphere(p, {66, 70}, 22, iron);
  glint(p, {54, 60}, {60, 54}, 3.5, 170);
  p.setPen(QPen(QColor(30, 30, 40), 1.5));
  // The arc from 200 to 260 degrees follows the lower left of the ball, inside its edge, as a
  // shade line.
  p.drawArc(QRectF(50, 54, 32, 32), 200 * 16, 60 * 16);
}

void insight(QPainter& p) {
  glow(p, {50, 54}, 48, QColor(255, 226, 130), 200);
  const QColor bronze(190, 130, 60);
  QPainterPath handle;
  handle.arcMoveTo(QRectF(42, 2, 16, 16), 0);
  handle.arcTo(QRectF(42, 2, 16, 16), 0, 180);
  cord(p, handle, 3, bronze);
  metal(p, polygon({{36, 28}, {64, 28}, {58, 16}, {42, 16}}), bronze);
  QLinearGradient glass(QPointF(34, 28), QPointF(66, 68));
  glass.setColorAt(0, QColor(255, 250, 210));
  glass.setColorAt(1, QColor(245, 170, 60));
  p.setPen(outline());
  p.setBrush(glass);
  p.drawRoundedRect(QRectF(34, 28, 32, 42), 4, 4);
  // The flame goes on after the glass and before the bars, so that the bars cross in front of it.
  fire(p, {50, 62}, 13, 24);
  // Pen and brush are set again here because the bars need a thinner outline and bronze instead of
  // the glass gradient.
  p.setPen(outline(1.4));
  p.setBrush(bronze);
  for (qreal x : {34.0, 50.0, 66.0}) p.drawRect(QRectF(x - 1.5, 28, 3, 42));
  metal(p, polygon({{30, 70}, {70, 70}, {64, 80}, {36, 80}}), bronze);
  glint(p, {38, 34}, {38, 52}, 2, 200);
  sparkle(p, {16, 30}, 4);
  sparkle(p, {84, 40}, 5);
}

void confusion(QPainter& p) {
  glow(p, {50, 50}, 48, QColor(200, 120, 255), 170);
  QPainterPath spiral;
  // Steps of 0.1 radian up to 12 make nearly two turns, while the radius grows evenly from 2 to
  // 36.8. The segments are short enough to pass for a curve.
  for (int i = 0; i <= 120; ++i) {
    const qreal t = i * 0.1;
    const QPointF pt = QPointF(50, 52) + QPointF(qCos(t), qSin(t)) * (2 + t * 2.9);
    if (i == 0)
      spiral.moveTo(pt);
    else
      spiral.lineTo(pt);
  }
  cord(p, spiral, 5.5, QColor(220, 140, 255));
  QFont font = serif(30, true);
  const std::pair<QPointF, qreal> marks[] = {{{8, 30}, -15}, {{76, 24}, 12}, {{78, 92}, -8}};
  for (const auto& [at, tilt] : marks) {
    // The question mark becomes a path so that it can take a gradient and an outline like the
    // other shapes.
    QPainterPath q;
    q.addText(QPointF(0, 0), font, "?");
    // The mark is tilted about its own origin and then moved into place; the other order would
    // swing it round the corner of the picture.
    fill(p, turned(q, {0, 0}, tilt).translated(at), QColor(255, 240, 160), QColor(220, 150, 30), 1.4);
  }
}

void swiftness(QPainter& p) {
  for (int i = 0; i < 3; ++i) {
    QPainterPath w;
    w.moveTo(6, 58 + i * 12);
    w.cubicTo(18, 52 + i * 12, 26, 66 + i * 12, 38, 58 + i * 12);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills an open curve when a brush is set, so the brush must be off for these
    // strokes.
    p.setBrush(Qt::NoBrush);
    p.drawPath(w);
  }
  // The vane is a closed leaf between the base (26, 80) and the tip (88, 8); its two curves bow to
  // opposite sides of the shaft.
  QPainterPath vane;
  vane.moveTo(26, 80);
  vane.cubicTo(16, 52, 50, 18, 88, 8);
  vane.cubicTo(84, 40, 56, 72, 26, 80);
  vane.closeSubpath();
  // Two notches in the vane, as a real feather has.
  vane = vane.subtracted(polygon({{44, 70}, {36, 62}, {50, 64}})).subtracted(polygon({{40, 36}, {48, 40}, {36, 44}}));
  shadow(p, vane);
  fill(p, vane, Qt::white, QColor(150, 205, 230));
  p.setPen(QPen(QColor(120, 170, 200, 160), 1));
  // The barbs start at points stepping up the feather, from (32.6, 72.4) to (78.8, 19.2), with one
  // stroke to each side.
  for (int i = 1; i < 9; ++i) {
    const QPointF on(26 + i * 6.6, 80 - i * 7.6);
    p.drawLine(on, on + QPointF(-9, -4));
    p.drawLine(on, on + QPointF(5, 8));
  }
  // The shaft begins at (16, 92), below the vane, which leaves a bare quill. It is drawn last to
  // cover the roots of the barbs.
  QPainterPath shaft;
  shaft.moveTo(16, 92);
  shaft.quadTo(46, 54, 88, 8);
  cord(p, shaft, 2, QColor(240, 232, 210));
}

void clumsiness(QPainter& p) {
  glow(p, {50, 50}, 48, QColor(160, 90, 200), 150);
  // A trefoil curve: the sums of sines and cosines reach at most 3, so the knot stays within 34.5
  // of its centre (50, 52). The loop includes i = 180, where t is a full turn and the point falls
  // on the first one again, which closes the rope.
  QPainterPath knot;
  for (int i = 0; i <= 180; ++i) {
    const qreal t = i * 2 * M_PI / 180;
    const QPointF pt(50 + 11.5 * (qSin(t) + 2 * qSin(2 * t)), 52 + 11.5 * (qCos(t) - 2 * qCos(2 * t)));
    if (i == 0)
      knot.moveTo(pt);
    else
      knot.lineTo(pt);
  }
  cord(p, knot, 7, QColor(196, 146, 86));
  p.setPen(QPen(QColor(110, 70, 30, 170), 1.2));
  // Thirty short strokes, one at every sixth point, give the rope its twist. The formula repeats
  // the one above and must change with it, or the strokes leave the rope. Here 180 is left out, as
  // it would repeat the stroke at 0.
  for (int i = 0; i < 180; i += 6) {
    const qreal t = i * 2 * M_PI / 180;
    const QPointF pt(50 + 11.5 * (qSin(t) + 2 * qSin(2 * t)), 52 + 11.5 * (qCos(t) - 2 * qCos(2 * t)));
    p.drawLine(pt + QPointF(-2, -2), pt + QPointF(2, 2));
  }
  sparkle(p, {14, 12}, 5, QColor(230, 200, 255));
  sparkle(p, {86, 14}, 4, QColor(230, 200, 255));
}

void wisdomOfAges(QPainter& p) {
  glow(p, {50, 40}, 50, QColor(255, 240, 170), 200);
  // The cover goes first and reaches past the pages on both sides, so its edge shows below them.
  fill(p, polygon({{6, 70}, {50, 80}, {94, 70}, {94, 78}, {50, 88}, {6, 78}}), QColor(160, 60, 40), QColor(70, 20, 14));
  const QColor page(250, 240, 212), pageDark(210, 188, 140);
  QPainterPath left;
  left.moveTo(10, 68);
  left.cubicTo(24, 60, 40, 62, 50, 74);
  left.lineTo(50, 34);
  left.cubicTo(40, 24, 24, 24, 10, 30);
  left.closeSubpath();
  QPainterPath right = left;
  // Maps x to 100 - x: the left page from 10 to 50 becomes the right one from 50 to 90, and both
  // meet at the spine. Reshaping the left page reshapes both.
  right = QTransform(-1, 0, 0, 1, 100, 0).map(right);
  fill(p, left, page, pageDark);
  fill(p, right, page, pageDark);
  p.setPen(QPen(QColor(110, 80, 40, 150), 1.3));
  // The lines of text drop by 4 towards the spine, and the right ones mirror the left: 16 and 44
  // become 84 and 56.
  for (int i = 0; i < 5; ++i) {
    p.drawLine(QPointF(16, 36 + i * 6), QPointF(44, 40 + i * 6));
    p.drawLine(QPointF(56, 40 + i * 6), QPointF(84, 36 + i * 6));
  }
  fill(p, polygon({{48, 74}, {52, 74}, {53, 96}, {50, 92}, {47, 96}}), QColor(210, 40, 40), QColor(120, 10, 10), 1.2);
  sparkle(p, {34, 14}, 5);
  sparkle(p, {52, 6}, 4);
  sparkle(p, {68, 16}, 6);
}

void folly(QPainter& p) {
  glow(p, {50, 50}, 48, QColor(170, 80, 200), 150);
  const QColor purple(150, 60, 190), green(60, 160, 80);
  // A jester's cap: three curling horns, a bell on each tip, over a diamond band.
  auto horn = [&](QPointF a, QPointF b, QPointF outer, QPointF inner, QPointF tip, const QColor& c) {
    // The edge runs from a to the tip, bent by the first control point, and back to b, bent by the
    // second; closing the path draws the base. The bell comes after the fill so that it covers the
    // tip.
    QPainterPath h;
    h.moveTo(a);
    h.quadTo(outer, tip);
    h.quadTo(inner, b);
    h.closeSubpath();
    fill(p, h, c.lighter(140), c.darker(170));
    sphere(p, tip, 6, QColor(236, 190, 60), 1.6);
  };
  // The side horns come first and the green one overlaps them. The band, from y 66 to 82, then
  // hides the bases at y 70.
  horn({20, 70}, {42, 70}, {6, 52}, {30, 44}, {8, 26}, purple);
  horn({58, 70}, {80, 70}, {70, 44}, {94, 52}, {92, 26}, purple);
  horn({36, 70}, {64, 70}, {34, 34}, {62, 38}, {50, 8}, green);
  fill(p, roundRect(QRectF(16, 66, 68, 16), 5), purple.lighter(120), purple.darker(180));
  // Diamonds centred at x 29, 43, 57 and 71 span 24 to 76, which stays inside the band's 16 to 84.
  for (int i = 0; i < 4; ++i)
    fill(p, polygon({{29.0 + i * 14, 68}, {34.0 + i * 14, 74}, {29.0 + i * 14, 80}, {24.0 + i * 14, 74}}),
         QColor(255, 220, 100), QColor(200, 140, 30), 1);
}

void stoneSkin(QPainter& p) {
  glow(p, {50, 40}, 48, QColor(220, 190, 120), 140);
  const QPainterPath stone = polygon({{28, 94}, {24, 52}, {32, 20}, {50, 8}, {66, 16}, {76, 50}, {74, 94}});
  shadow(p, stone);
  fill(p, stone, QColor(184, 174, 152), QColor(70, 64, 56));
  p.setPen(QPen(QColor(40, 36, 30, 160), 1.4));
  p.drawPolyline(QPolygonF{{30, 60}, {36, 64}, {34, 72}});
  p.drawPolyline(QPolygonF{{66, 30}, {62, 36}, {68, 42}});
  // A rune cut into the stone, glowing.
  QPainterPath rune;
  // One path holds the stem and three branches, with a moveTo lifting the pen between them, so
  // both strokes below draw the same rune.
  rune.moveTo(50, 26);
  rune.lineTo(50, 76);
  rune.moveTo(50, 38);
  rune.lineTo(61, 28);
  rune.moveTo(50, 50);
  rune.lineTo(39, 40);
  rune.moveTo(50, 62);
  rune.lineTo(61, 52);
  glow(p, {50, 50}, 26, QColor(170, 255, 170), 150);
  p.setBrush(Qt::NoBrush);
  // The dark stroke is 6 wide and the light one over it 3, which leaves a dark edge of 1.5 on both
  // sides, like a cut groove.
  p.setPen(QPen(QColor(40, 90, 40), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(rune);
  p.setPen(QPen(QColor(200, 255, 190), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(rune);
  fill(p, ellipse({18, 92}, 9, 5), QColor(160, 150, 130), QColor(70, 64, 56), 1.4);
  fill(p, ellipse({86, 92}, 7, 4), QColor(160, 150, 130), QColor(70, 64, 56), 1.4);
  p.setPen(QPen(QColor(90, 150, 60), 2, Qt::SolidLine, Qt::RoundCap));
  // Blades of grass lean left and right in turn: the one from x 30 ends at 28, the next from 40
  // ends at 42.
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(30 + i * 10, 96), QPointF(28 + i * 10 + (i % 2) * 4, 88));
}

void frailty(QPainter& p) {
  for (int i = 0; i < 4; ++i) glow(p, {18.0 + i * 22, 84}, 18, QColor(140, 80, 190), 120);
  // Shaft and knobs are joined before the break is cut, so no outline of a single part shows
  // inside the bone.
  QPainterPath bone = roundRect(QRectF(24, 44, 52, 12), 4);
  for (const QPointF& knob : {QPointF(22, 43), QPointF(22, 57), QPointF(78, 43), QPointF(78, 57)})
    bone = bone.united(ellipse(knob, 8, 8));
  // The bone snaps: the right half falls away along a jagged crack.
  const QPainterPath crack = polygon({{48, 0}, {54, 40}, {46, 48}, {55, 56}, {48, 100}, {100, 100}, {100, 0}});
  const QPainterPath leftHalf = turned(bone.subtracted(crack), {50, 50}, -28);
  // Turned 10 degrees differently from the left half and shifted by (4, 6), which opens the gap.
  const QPainterPath rightHalf = turned(bone.intersected(crack), {50, 50}, -18).translated(4, 6);
  for (const QPainterPath& half : {leftHalf, rightHalf}) {
    shadow(p, half);
    fill(p, half, QColor(252, 244, 222), QColor(190, 170, 130));
  }
  for (const QPointF& at : {QPointF(52, 70), QPointF(58, 78), QPointF(48, 84)})
    fill(p, polygon({at, at + QPointF(4, 2), at + QPointF(1, 5)}), QColor(250, 240, 215), QColor(180, 160, 120), 1);
}

void haste(QPainter& p) {
  // The arrow is drawn lying flat about the origin and turned to point up and to the right. Its
  // head at (50, 0) lands near (85, 15), where the first sparkle is placed once the painter is
  // restored.
  p.save();
  p.translate(50, 50);
  p.rotate(-45);
  // Rushing air along the flight.
  p.setPen(QPen(QColor(255, 255, 255, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
  // Lines farther from the shaft are shorter: at 12 they run from -48 to -18, at 22 from -38 to
  // -28.
  for (const qreal y : {-22.0, -12.0, 12.0, 22.0})
    p.drawLine(QPointF(-60 + std::abs(y), y), QPointF(-6 - std::abs(y), y));
  cord(
      p,
      [] {
        QPainterPath s;
        s.moveTo(-46, 0);
        s.lineTo(30, 0);
        return s;
      }(),
      4, QColor(170, 120, 70));
  metal(p, polygon({{28, -10}, {50, 0}, {28, 10}, {32, 0}}), QColor(190, 200, 215));
  const QColor feather(120, 220, 240);
  // The two vanes mirror each other across the shaft, so a change to one belongs in the other with
  // y negated.
  fill(p, polygon({{-44, 0}, {-30, 0}, {-40, -13}, {-52, -13}}), feather.lighter(130), feather.darker(140), 1.6);
  fill(p, polygon({{-44, 0}, {-30, 0}, {-40, 13}, {-52, 13}}), feather.lighter(130), feather.darker(140), 1.6);
  p.restore();
  sparkle(p, {86, 14}, 6);
  sparkle(p, {70, 8}, 3);
}

void exhaustion(QPainter& p) {
  for (int i = 0; i < 4; ++i) glow(p, {18.0 + i * 22, 90}, 16, QColor(140, 80, 190), 110);
  // The smoke starts just above the wick's end at (51, 33) and curls out over the top edge.
  QPainterPath smoke;
  smoke.moveTo(51, 32);
  smoke.cubicTo(40, 24, 60, 18, 50, 10);
  smoke.cubicTo(44, 4, 54, 0, 52, -2);
  p.setPen(QPen(QColor(200, 200, 210, 150), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smoke);
  const QColor brass(200, 150, 60);
  QPainterPath ring;
  ring.addEllipse(QPointF(84, 80), 7, 5);
  cord(p, ring, 2.5, brass);
  metal(p, ellipse({50, 84}, 34, 9), brass);
  metal(p, ellipse({50, 82}, 12, 4), brass, 1.4);
  // Wax with a sagging, dripping top.
  QPainterPath wax;
  wax.moveTo(38, 82);
  wax.lineTo(38, 44);
  wax.cubicTo(42, 40, 46, 42, 50, 40);
  wax.cubicTo(54, 42, 58, 38, 62, 42);
  wax.lineTo(62, 82);
  wax.closeSubpath();
  // The drips stand out from the sides of the wax, by 2 on the left and 1 on the right; uniting
  // them lets the outline run round them as one melted shape.
  wax = wax.united(roundRect(QRectF(36, 42, 5, 22), 2.5)).united(roundRect(QRectF(58, 42, 5, 14), 2.5));
  fill(p, wax, QColor(252, 246, 228), QColor(196, 180, 150));
  p.setPen(QPen(QColor(30, 20, 10), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(50, 41), QPointF(51, 33));
  // A tiny red glow over the end of the wick, drawn last: an ember left after the flame is out.
  glow(p, {51, 33}, 3, QColor(255, 90, 30), 230);
}

void timeWarp(QPainter& p) {
  glow(p, {50, 50}, 50, QColor(120, 255, 220), 160);
  const QColor teal(140, 250, 225);
  // The second arc is the first turned by half a circle. They cover 200 to 330 and 20 to 150
  // degrees, leaving two gaps of 50 for the arrowheads.
  for (int k = 0; k < 2; ++k) {
    QPainterPath arc;
    const QRectF around(10, 10, 80, 80);
    arc.arcMoveTo(around, 200 + k * 180);
    arc.arcTo(around, 200 + k * 180, 130);
    cord(p, arc, 5, teal);
    const qreal end = qDegreesToRadians(330.0 + k * 180);
    // Arc angles run anticlockwise while y grows downwards, hence the negated sine. For k = 0 the
    // end at 330 degrees is about (84.6, 70).
    const QPointF tip = QPointF(50, 50) + QPointF(qCos(end), -qSin(end)) * 40;
    // `along` is the direction in which the arc is travelling at its end and `across` points
    // outward from the centre, so the head continues the curve.
    const QPointF along(-qSin(end), -qCos(end)), across(qCos(end), -qSin(end));
    fill(p, polygon({tip + along * 9, tip + across * 7, tip - across * 7}), teal.lighter(120), teal.darker(150), 1.6);
  }
  dial(p, {50, 50}, 26);
}

void timeDrain(QPainter& p) {
  for (int i = 0; i < 4; ++i) glow(p, {18.0 + i * 22, 92}, 16, QColor(120, 70, 170), 120);
  // A clock melting down at one side.
  QPainterPath face;
  face.moveTo(18, 42);
  // A negative sweep goes clockwise, over the top from (18, 42) to (82, 42). The path already
  // stands at the arc's start, so no extra line appears. The curves after it form the sagging
  // lower edge.
  face.arcTo(QRectF(18, 10, 64, 64), 180, -180);
  face.cubicTo(82, 60, 68, 62, 64, 78);
  face.cubicTo(62, 88, 56, 94, 54, 86);
  face.cubicTo(52, 72, 40, 76, 30, 68);
  face.cubicTo(22, 62, 18, 54, 18, 42);
  face.closeSubpath();
  shadow(p, face);
  fill(p, face, QColor(246, 236, 208), QColor(190, 170, 130), 0);
  p.setBrush(Qt::NoBrush);
  // Stroked twice, 6.5 dark and then 3.5 gold, so the rim follows the melted shape with a dark
  // edge of 1.5 on both sides.
  p.setPen(QPen(QColor(60, 40, 20), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(face);
  p.setPen(QPen(QColor(214, 170, 66), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(face);
  p.setPen(QPen(QColor(60, 40, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
  // Seven marks from 180 to 360 degrees, which is the upper half as y grows downwards; the melted
  // part below gets none.
  for (int i = 0; i < 7; ++i) {
    const qreal a = M_PI + i * M_PI / 6;
    const QPointF d(qCos(a), qSin(a));
    p.drawLine(QPointF(50, 42) + d * 22, QPointF(50, 42) + d * 26);
  }
  p.setPen(QPen(QColor(30, 20, 10), 2.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(50, 42), QPointF(38, 34));
  // The second hand is a curve that bends down with the melting face. It depends on the brush
  // still being off, or drawPath would fill the bend.
  QPainterPath droop;
  droop.moveTo(50, 42);
  droop.quadTo(60, 44, 60, 58);
  p.drawPath(droop);
  sphere(p, {50, 42}, 2.6, QColor(220, 170, 50), 0.8);
  fill(p, ellipse({56, 96}, 2.5, 3.5), QColor(246, 236, 208), QColor(190, 170, 130), 1);
}

}  // namespace sandbox::art::motifs
