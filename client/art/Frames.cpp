// Boxes and frames: the dialog and option backgrounds, the portrait frame, the card back, the turn ring.
#include "Art.h"
#include "ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art::kit {

namespace {

// Gives paintPanel the two-parameter form that the registry entries take, with the panel style
// fixed.
void boxBackground(QPainter& p, const QRectF& r) { paintPanel(p, r, "parchment"); }

// The shape is drawn for a top left corner, with its arms going right and down from the given
// point. Each quadrant turns it 90 degrees clockwise: 0 is top left, 1 top right, 2 bottom right,
// 3 bottom left. Save and restore keep the move and the turn from reaching the caller.
void cornerFlourish(QPainter& p, const QPointF& at, qreal size, int quadrant) {
  p.save();
  p.translate(at);
  p.rotate(90 * quadrant);
  QPainterPath f;
  f.moveTo(0, size);
  f.quadTo(0, 0, size, 0);
  // A second moveTo starts a separate curve, a quarter of the size further in, so one drawPath
  // strokes both lines.
  f.moveTo(size * 0.25, size);
  f.quadTo(size * 0.25, size * 0.25, size, size * 0.25);
  p.setPen(QPen(kGold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(f);
  p.setBrush(kGold);
  p.drawEllipse(QPointF(size * 0.1, size * 0.1), size * 0.08, size * 0.08);
  p.restore();
}

// The picture shows through from (5, 10); the frame draws only the border and a name band.
void portraitBorder(QPainter& p, const QRectF& r) {
  QPainterPath ring;
  ring.addRoundedRect(r.adjusted(1, 1, -1, -1), 14, 14);
  QPainterPath hole;
  // The opening is measured from the origin rather than from r, so r is expected to start at (0,
  // 0). At 210 by 210 it covers 9 to 201 across and 30 to 201 down: a band of 30 on top and 9 on
  // the other sides. Subtracting it from the ring leaves the middle unpainted.
  hole.addRoundedRect(QRectF(9, 30, r.width() - 18, r.height() - 39), 8, 8);
  const QPainterPath border = ring.subtracted(hole);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(0x30, 0x3c, 0x68));
  g.setColorAt(1, QColor(0x0c, 0x12, 0x26));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(border);
  goldBorder(p, r.adjusted(1, 1, -1, -1), 14, 3);
  p.setPen(QPen(kGoldDark, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(9, 30, r.width() - 18, r.height() - 39), 8, 8);
  cornerFlourish(p, QPointF(12, r.height() - 12), 18, 3);
  cornerFlourish(p, QPointF(r.width() - 12, r.height() - 12), 18, 2);
}

// With a level seal under the level figure.
void portraitFrame(QPainter& p, const QRectF& r) {
  portraitBorder(p, r);
  // The seal is placed in fixed units for the 210 by 210 frame. Its border follows from the disc:
  // 180 - 19 = 161, 30 - 19 = 11, and a side of 2 * 19 = 38. A change to the centre or the radius
  // has to be carried over to the next line.
  disc(p, QPointF(180, 30), 19, QColor(0xe0, 0x40, 0x40), QColor(0x60, 0x08, 0x10));
  goldBorder(p, QRectF(161, 11, 38, 38), 19, 2.5);
}

// Serves both the wide registered picture and the small upright cards of cardFan, so the radii and
// the centre medallion follow the shorter side: the disc radius is 112.8 at 680 by 470 and 33.6 at
// 140 by 196. The insets of 2, 16 and 26 stay fixed.
void cardBack(QPainter& p, const QRectF& r) {
  const qreal radius = std::min(r.width(), r.height()) * 0.06;
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
  g.setColorAt(0, QColor(0x6a, 0x12, 0x22));
  g.setColorAt(1, QColor(0x24, 0x04, 0x0c));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), radius, radius);
  // A lattice of fine gold lines.
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(r.adjusted(16, 16, -16, -16), radius * 0.6, radius * 0.6);
  // The clip holds the lattice inside the inner border. It ends with the restore below, before the
  // borders, the medallion and the corners are painted.
  p.setClipPath(clip);
  p.setPen(QPen(QColor(0xff, 0xdd, 0x66, 60), 1.5));
  const qreal step = 28;
  // A pass draws two opposite diagonals over the same stretch of width. Starting one full height
  // left of r lets the slanted lines fill the left side too; starting at r.left() would leave an
  // empty triangle there.
  for (qreal x = r.left() - r.height(); x < r.right(); x += step) {
    p.drawLine(QPointF(x, r.top()), QPointF(x + r.height(), r.bottom()));
    p.drawLine(QPointF(x + r.height(), r.top()), QPointF(x, r.bottom()));
  }
  p.restore();
  goldBorder(p, r.adjusted(2, 2, -2, -2), radius, 4);
  goldBorder(p, r.adjusted(16, 16, -16, -16), radius * 0.6, 2);
  const qreal s = std::min(r.width(), r.height());
  const QPointF c = r.center();
  disc(p, c, s * 0.24, QColor(0x3a, 0x48, 0x80), QColor(0x08, 0x0c, 0x1c));
  goldBorder(p, QRectF(c.x() - s * 0.24, c.y() - s * 0.24, s * 0.48, s * 0.48), s * 0.24, 4);
  const QPainterPath st = star(c, s * 0.18, s * 0.07, 8);
  QRadialGradient sg(c, s * 0.18);
  sg.setColorAt(0, QColor(0xff, 0xf8, 0xc8));
  sg.setColorAt(1, kGoldDark);
  outlined(p, st, sg, QColor(0x30, 0x20, 0x08), 2);
  for (int q = 0; q < 4; ++q) {
    // The corners go clockwise from the top left: q % 3 == 0 picks the left side for 0 and 3, and
    // q < 2 picks the top for 0 and 1. This matches the quadrant numbers of cornerFlourish, so the
    // quadrant passed is q itself.
    const QPointF at(q % 3 == 0 ? r.left() + 26 : r.right() - 26, q < 2 ? r.top() + 26 : r.bottom() - 26);
    cornerFlourish(p, at, s * 0.08, q == 0 ? 0 : q == 1 ? 1 : q == 2 ? 2 : 3);
  }
}

// Three card backs fanned from a point below them: the splash's centrepiece.
void cardFan(QPainter& p, const QRectF& r) {
  // The fan is laid out in a space of 360 by 260 and scaled to r on each axis, so the numbers
  // below are in those units.
  const qreal sx = r.width() / 360, sy = r.height() / 260;
  p.save();
  p.translate(r.left(), r.top());
  p.scale(sx, sy);
  // The upright card comes last and so lies on top of the two tilted ones. Each card paints its
  // own shadow first, which falls on the cards already there.
  for (const qreal angle : {-16.0, 16.0, 0.0}) {
    p.save();
    // The turning point is 40 units below the bottom of the layout. The card reaches from 280 to
    // 84 above it, so the upright one covers y = 20 to 216.
    p.translate(180, 300);
    p.rotate(angle);
    const QRectF card(-70, -280, 140, 196);
    QPainterPath outline;
    outline.addRoundedRect(card, 9, 9);
    softShadow(p, outline, 5, 120);
    cardBack(p, card);
    p.restore();
  }
  p.restore();
}

// Six strokes follow the same outline, their widths falling from 12 to 2 while their alpha rises
// from 30 to 90. They add up along the middle and fade outwards. The inset of 6 is half the widest
// pen, so the glow just reaches the edge of r.
void turnRing(QPainter& p, const QRectF& r) {
  // A glowing gold ring round the portrait of whoever must act.
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(QColor(0xff, 0xd8, 0x40, 30 + i * 12), 12 - i * 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 16, 16);
  }
  goldBorder(p, r.adjusted(4, 4, -4, -4), 16, 4);
}

}  // namespace

// The sizes matter to the painters: both portrait frames use fixed positions and rely on 210 by
// 210, while cardBack and cardFan adapt to the rectangle they get.
void addFrames(Registry& r) {
  r["DialogBck"] = PictureArt{QSizeF(680, 280), boxBackground, true};
  r["OptionBck"] = PictureArt{QSizeF(380, 490), boxBackground, true};
  r["Persobck"] = PictureArt{QSizeF(210, 210), portraitFrame, false};
  r["Persoplain"] = PictureArt{QSizeF(210, 210), portraitBorder, false};  // for portraits without a level
  r["bcard"] = PictureArt{QSizeF(680, 470), cardBack, true};
  r["turnmarker"] = PictureArt{QSizeF(160, 160), turnRing, true};
  r["cardfan"] = PictureArt{QSizeF(360, 260), cardFan, false};
}

}  // namespace art::kit
