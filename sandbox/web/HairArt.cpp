/*
 * Paints the hair, beard and headgear of a face as layers that depend on being called in order:
 * back hair before the head, then beard, front hair and headgear over it. Each painter reads the
 * Look and derives its points from the head's centre and half sizes, so one set of curves fits
 * each race. The hair style decides which layers contribute; a hood, for instance, has a back and
 * a front part. Nothing is stored between calls, but the painters can leave their last pen and
 * brush set.
 */
#include "FaceKit.h"

#include "Palette.h"

#include <QRandomGenerator>
#include <cmath>
#include <vector>

namespace sandbox::art::face {
namespace {

// The clip trims the lines to the hair, so they may run past its edge; save and restore give the
// caller's clip back. The lines fan out downwards: the outermost starts 36 units from the centre
// and ends 60 away.
void strands(QPainter& p, const QPainterPath& clip, const Look& l, qreal top) {
  p.save();
  p.setClipPath(clip);
  p.setPen(QPen(alpha(l.hair.lighter(140), 110), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = -4; i <= 4; ++i) {
    QPainterPath s;
    s.moveTo(l.c.x() + i * 9, top);
    s.quadTo(l.c.x() + i * 12, top + 24, l.c.x() + i * 15, top + 70);
    p.drawPath(s);
  }
  p.restore();
}

// The seed comes from the hair and skin colours, so a given look gets the same curls on each
// repaint. All centres are collected first and painted in that order, which puts the fringe over
// the crown.
void paintCurls(QPainter& p, const Look& l) {
  const qreal cx = l.c.x(), cy = l.c.y();
  QRandomGenerator random(quint32(l.hair.rgb() ^ l.skin.rgb()));
  std::vector<QPointF> centres;
  for (int i = 0; i <= 10; ++i) {  // along the crown, from ear to ear
    // The angle runs from 1.05 to 1.95 pi, where the sine is negative and so points up the screen.
    // At i = 5 it is 1.5 pi, the top of the head: with centre y 92 and half height 39 that curl
    // sits at y 43.
    const qreal a = M_PI * (1.05 + i * 0.09);
    centres.emplace_back(cx + (l.hw + 6) * std::cos(a), cy - 6 + (l.hh + 4) * std::sin(a));
  }
  for (int i = 0; i < 4; ++i) centres.emplace_back(cx - 18 + i * 12, cy - l.hh + 4);  // the fringe
  for (const QPointF& c : centres) {
    // The upper bound is excluded, so radii run from 9 to just under 13.
    const qreal r = 9 + random.bounded(4.0);
    QPainterPath curl;
    curl.addEllipse(c, r, r);
    fill(p, curl, shaded(l.hair, c + QPointF(-3, -3), r * 1.4), kInkLine, 1.2);
    p.setPen(QPen(alpha(l.hair.darker(160), 180), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, hence the factor 16.
    p.drawArc(QRectF(c.x() - r * 0.5, c.y() - r * 0.5, r, r), 30 * 16, 250 * 16);
  }
}

// The hair over the top of the head: its hairline rises from one temple to the
// parting, then the fringe falls to the other temple. part > 0: right of the centre.
QPainterPath crown(const Look& l, qreal part) {
  // The curves are built with the parting on the right, at its distance from the centre, whatever
  // the sign; a negative part is handled by mirroring at the end. Thus part -9 with centre 100 is
  // drawn at 109 and lands on 91.
  const qreal cx = l.c.x(), cy = l.c.y(), top = cy - l.hh - 6, at = std::abs(part);
  QPainterPath cap;
  cap.moveTo(cx - l.hw - 2, cy - 2);
  cap.cubicTo(cx - l.hw - 6, top - 8, cx + l.hw + 6, top - 8, cx + l.hw + 2, cy - 2);
  cap.cubicTo(cx + l.hw - 2, cy - 24, cx + at + 12, cy - l.hh + 6, cx + at, cy - l.hh + 8);
  cap.cubicTo(cx + at - 16, cy - l.hh + 14, cx - l.hw + 2, cy - 26, cx - l.hw - 2, cy - 2);
  return part < 0 ? mirrored(cap, cx) : cap;
}

}  // namespace

// Crop, Swept, Braids and a man's Curls have nothing behind the head and return without painting.
void paintBackHair(QPainter& p, const Look& l) {
  const qreal cx = l.c.x(), top = l.c.y() - l.hh - 8;
  QPainterPath back;
  if (l.hairStyle == Hair::Long || (l.hairStyle == Hair::Curls && l.woman) || l.hairStyle == Hair::Mane) {
    const qreal w = l.hw + (l.hairStyle == Hair::Mane ? 10 : 14);
    // Long hair ends at a fixed height in the square whatever the head's size, while a mane
    // follows the head: centre y 90 and half height 42 give 127.8.
    const qreal bottom = l.hairStyle == Hair::Mane ? l.c.y() + l.hh * 0.9 : 176;
    back.moveTo(cx, top);
    back.cubicTo(cx + w * 1.1, top, cx + w, l.c.y(), cx + w + 4, bottom);
    back.quadTo(cx, bottom + 14, cx - w - 4, bottom);
    back.cubicTo(cx - w, l.c.y(), cx - w * 1.1, top, cx, top);
  } else if (l.hairStyle == Hair::Hood) {
    back.addRoundedRect(QRectF(cx - l.hw - 16, top - 6, 2 * l.hw + 32, l.hh * 2 + 40), 40, 46);
    // The hood is cloth, so it takes the clothes' colour and returns before the hair fill below.
    fill(p, back, falling(l.cloth.darker(150), top, 170), kInkDeep, 2);
    return;
  } else if (l.hairStyle == Hair::Bun) {
    back.addEllipse(QPointF(cx, top - 2), 18, 15);
  } else {
    return;
  }
  fill(p, back, falling(l.hair.darker(115), top, 176), kInkLine, 1.5);
}

void paintBeard(QPainter& p, const Look& l) {
  if (!l.beard) return;
  const qreal cx = l.c.x(), cy = l.c.y(), mouthY = cy + l.hh * 0.58;
  const bool dwarf = l.race == Dwarf;
  // A dwarf's beard reaches almost to the bottom of the square. Others end just under the chin:
  // centre y 86 and half height 44 give about 135.
  const qreal bottom = dwarf ? 196 : cy + l.hh * 1.12;
  QPainterPath half;
  half.moveTo(cx, mouthY + 5);
  half.quadTo(cx + 12, mouthY + 2, cx + 16, mouthY - 6);
  half.cubicTo(cx + l.hw * 0.8, mouthY - 6, cx + l.hw, cy + 4, cx + l.hw + 1, cy - 4);
  half.cubicTo(cx + l.hw + (dwarf ? 14 : 3), cy + l.hh * 0.7, cx + (dwarf ? 34 : 22), bottom - 12, cx, bottom);
  QPainterPath beard = half;
  // The right half ends at the bottom centre. Reversing the mirrored half makes it start there
  // too, so the outline carries on up the left side; unreversed, a line would cut back up through
  // the beard.
  beard.connectPath(mirrored(half, cx).toReversed());
  beard.closeSubpath();
  fill(p, beard, falling(l.hair, cy, bottom), kInkLine, 1.6);
  // Strands, then a moustache over the lip.
  p.setPen(QPen(alpha(l.hair.darker(150), 160), 1.3, Qt::SolidLine, Qt::RoundCap));
  for (int i = -3; i <= 3; ++i) {
    QPainterPath strand;
    strand.moveTo(cx + i * 8, mouthY + 10);
    strand.quadTo(cx + i * 9, (mouthY + bottom) / 2, cx + i * 6, bottom - 8);
    p.drawPath(strand);
  }
  QPainterPath moustache;
  moustache.moveTo(cx, mouthY - 5);
  moustache.cubicTo(cx + 8, mouthY - 9, cx + 16, mouthY - 6, cx + (dwarf ? 22 : 17), mouthY + 3);
  moustache.cubicTo(cx + 12, mouthY - 1, cx + 6, mouthY - 1, cx, mouthY - 1);
  // Uniting the halves removes their shared edge, so the outline runs round the whole moustache
  // and not down its middle.
  const QPainterPath both = moustache.united(mirrored(moustache, cx));
  fill(p, both, l.hair.darker(108), kInkLine, 1.3);
  if (dwarf) {  // two braids with gold rings
    for (int side : {-1, 1}) {
      for (int i = 0; i < 3; ++i) {
        // Lobes 9 apart and 11 high overlap, so they read as one plait. The ring comes after them
        // and covers the tip.
        const QPointF at(cx + side * 12, bottom - 26 + i * 9);
        QPainterPath lobe;
        lobe.addEllipse(at, 5, 5.5);
        fill(p, lobe, l.hair.darker(105), kInkLine, 1.1);
      }
      p.setPen(QPen(kGoldDark, 1));
      p.setBrush(kGold);
      p.drawRoundedRect(QRectF(cx + side * 12 - 5, bottom - 6, 10, 5), 2, 2);
    }
  }
}

// Curls are tested before the helmet, so they are painted even under one. The other styles build
// one closed shape in cap, which is then filled and streaked together; the hood paints itself and
// returns early.
void paintFrontHair(QPainter& p, const Look& l) {
  const qreal cx = l.c.x(), cy = l.c.y(), top = cy - l.hh - 6;
  if (l.hairStyle == Hair::Curls) {
    paintCurls(p, l);
    return;
  }
  if (l.helmet) return;  // the helmet covers it
  QPainterPath cap;
  switch (l.hairStyle) {
    case Hair::Hood:
      cap.moveTo(cx - l.hw - 12, cy + 30);
      cap.cubicTo(cx - l.hw - 14, top - 20, cx + l.hw + 14, top - 20, cx + l.hw + 12, cy + 30);
      // The path turns back here along the face opening, so the fill covers only the band between
      // the outer edge and the face.
      cap.cubicTo(cx + l.hw + 2, cy - 14, cx + l.hw * 0.5, cy - l.hh + 6, cx, cy - l.hh + 8);
      cap.cubicTo(cx - l.hw * 0.5, cy - l.hh + 6, cx - l.hw - 2, cy - 14, cx - l.hw - 12, cy + 30);
      fill(p, cap, falling(l.cloth.darker(125), top - 14, cy + 30), kInkDeep, 2);
      p.setPen(QPen(kGoldDark, 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(QPainterPath(cap));
      return;
    case Hair::Swept:
      cap.moveTo(cx - l.hw - 3, cy - 2);
      cap.cubicTo(cx - l.hw - 6, top - 10, cx + l.hw + 10, top - 14, cx + l.hw + 4, cy - 4);
      cap.cubicTo(cx + l.hw - 4, cy - 24, cx + 4, cy - 34, cx - 22, cy - 22);  // a lock swept aside
      cap.cubicTo(cx - 28, cy - 18, cx - l.hw, cy - 14, cx - l.hw - 3, cy - 2);
      break;
    case Hair::Long:
    case Hair::Mane: {
      // How far below the head's centre the side locks hang: with centre y 86, long hair reaches
      // 146 and a mane 112.
      const qreal drop = l.hairStyle == Hair::Long ? 60 : 26;
      cap = crown(l, 3);
      for (int side : {-1, 1}) {  // locks falling beside the face
        QPainterPath lock;
        lock.moveTo(cx + side * (l.hw - 8), cy - l.hh + 12);
        lock.cubicTo(cx + side * (l.hw - 1), cy - 10, cx + side * (l.hw - 3), cy + drop * 0.6, cx + side * (l.hw + 1),
                     cy + drop);
        lock.lineTo(cx + side * (l.hw + 14), cy + drop - 6);
        lock.cubicTo(cx + side * (l.hw + 12), cy, cx + side * (l.hw + 10), cy - l.hh, cx + side * (l.hw - 8),
                     cy - l.hh + 12);
        lock.closeSubpath();
        // Joined to the cap before filling, so no outline crosses the temple and the strands' clip
        // includes the locks.
        cap = cap.united(lock);
      }
      break;
    }
    default:  // Crop, Bun, Braids: short over the top
      cap = crown(l, l.hairStyle == Hair::Crop ? l.part : 0);
      break;
  }
  fill(p, cap, falling(l.hair, top, cy + 40), kInkLine, 1.6);
  strands(p, cap, l, top);
  // Dwarf men are left out because their full beard already covers this place.
  if (!l.woman && l.race != Dwarf && (l.hairStyle == Hair::Crop || l.hairStyle == Hair::Swept)) {
    QPainterPath burn;  // sideburns, tapering down in front of the ears
    burn.moveTo(cx + l.hw + 1, cy - 6);
    burn.lineTo(cx + l.hw - 5, cy - 6);
    burn.quadTo(cx + l.hw - 4, cy + 4, cx + l.hw - 1, cy + 11);
    burn.quadTo(cx + l.hw + 1, cy + 2, cx + l.hw + 1, cy - 6);
    for (const QPainterPath& b : {burn, mirrored(burn, cx)}) fill(p, b, l.hair, l.hair.darker(150), 1);
  }
  if (l.hairStyle == Hair::Braids) {  // two braids over the shoulders
    for (int side : {-1, 1})
      for (int i = 0; i < 6; ++i) {
        // Each lobe sits 12 lower and half a unit further in than the last. Being 15 high, they
        // overlap, and each covers the lower edge of the one above.
        const QPointF at(cx + side * (l.hw + 2 - i * 0.5), cy + 8 + i * 12);
        QPainterPath lobe;
        lobe.addEllipse(at, 7, 7.5);
        fill(p, lobe, shaded(l.hair, at + QPointF(-2, -2), 9), kInkLine, 1.2);
        // The ring goes on the last lobe only, after its fill, since fill replaces the pen and
        // brush.
        if (i == 5) {
          p.setPen(QPen(kGoldDark, 1));
          p.setBrush(kGold);
          p.drawRoundedRect(QRectF(at.x() - 5, at.y() + 6, 10, 5), 2, 2);
        }
      }
  }
}

void paintHeadgear(QPainter& p, const Look& l) {
  // Here top is the crown of the skull itself, without the 6 or 8 units added in the hair
  // painters, so offsets can't be copied between them unchanged.
  const qreal cx = l.c.x(), cy = l.c.y(), top = cy - l.hh;
  if (l.helmet) {
    QPainterPath dome;
    dome.moveTo(cx - l.hw - 6, cy - 8);
    dome.cubicTo(cx - l.hw - 6, top - 22, cx + l.hw + 6, top - 22, cx + l.hw + 6, cy - 8);
    dome.closeSubpath();
    fill(p, dome, shaded(QColor(160, 166, 178), QPointF(cx - 12, top - 4), 50), kInkDeep, 2);
    QPainterPath rim;
    // Painted after the dome to hide its flat lower edge: the rim spans 16 to 5 above the centre
    // and the dome ends at 8 above.
    rim.addRoundedRect(QRectF(cx - l.hw - 9, cy - 16, 2 * l.hw + 18, 11), 4, 4);
    fill(p, rim, falling(kGold, cy - 16, cy - 5), kGoldDark, 1.5);
    QPainterPath nasal;
    nasal.addRect(QRectF(cx - 3.5, cy - 8, 7, 20));
    fill(p, nasal, falling(QColor(150, 156, 168), cy - 8, cy + 12), kInkDeep, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldDark);
    for (int i = -2; i <= 2; ++i) p.drawEllipse(QPointF(cx + i * 14, cy - 10.5), 1.8, 1.8);
  }
  if (l.circlet) {
    p.setPen(QPen(kGoldDark, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The same arc is stroked twice, 3.5 wide in dark gold and then 2 wide in gold, which leaves a
    // dark edge of 0.75 on each side. The gem follows, centred on the arc's highest point.
    p.drawArc(QRectF(cx - l.hw - 2, top + 8, 2 * l.hw + 4, 40), 20 * 16, 140 * 16);
    p.setPen(QPen(kGold, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(cx - l.hw - 2, top + 8, 2 * l.hw + 4, 40), 20 * 16, 140 * 16);
    QPainterPath gem;
    gem.moveTo(cx, top + 1);
    gem.lineTo(cx + 5, top + 8);
    gem.lineTo(cx, top + 15);
    gem.lineTo(cx - 5, top + 8);
    gem.closeSubpath();
    fill(p, gem, shaded(l.iris.lighter(120), QPointF(cx - 1, top + 5), 8), kGoldDark, 1.5);
  }
  if (l.hairStyle == Hair::Bun && !l.helmet) {
    p.setPen(QPen(kGold, 2));
    p.drawLine(QPointF(cx - 14, top - 16), QPointF(cx + 16, top - 2));  // a pin through the bun
  }
  if (l.flower) {
    const QPointF at(cx + l.hw - 2, top + 14);
    p.setPen(QPen(QColor(150, 60, 70), 1));
    p.setBrush(QColor(236, 120, 140));
    // Five petals, 72 degrees apart, overlap near the middle; the yellow centre is drawn last to
    // cover that.
    for (int i = 0; i < 5; ++i) {
      const qreal a = i * 2 * M_PI / 5;
      p.drawEllipse(at + QPointF(5 * std::cos(a), 5 * std::sin(a)), 4, 4);
    }
    p.setBrush(QColor(250, 210, 80));
    p.drawEllipse(at, 3, 3);
  }
}

}  // namespace sandbox::art::face
