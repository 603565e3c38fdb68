// The stat pictures of the fight animations: a glyph for the stat and an up or down arrow.
#include "Art.h"
#include "ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art::kit {

namespace {

// Each glyph function draws one stat symbol from fractions of the rectangle it is handed, so the
// same function serves the large arrowed pictures and the small bare ones. addStatPictures is the
// way in: through addStat and addIconGlyph it stores, under each name, a canvas size and a closure
// that holds the glyph's function pointer. Nothing is painted until such a closure is called with
// a painter. Inside a glyph the parts go down back to front, with the shadow before the body it
// belongs to and the details last.
const QColor kOutline(0x14, 0x10, 0x0c);

// The gradient is tied to r, not to the shape filled with it. A part smaller than r shows just its
// own slice of the range: the hourglass's top cap gets the light end and its bottom cap the dark
// end from one call.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

void heartGlyph(QPainter& p, const QRectF& r) {
  const QPainterPath h = heartPath(r);
  softShadow(p, h, 3);
  // The bright centre sits up and to the left of the middle, as if lit from there. For the box
  // (18, 28, 56, 54) the middle is (46, 55), the centre lands at about (35.9, 44.2) and the radius
  // is 44.8.
  QRadialGradient g(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), r.width() * 0.8);
  g.setColorAt(0, QColor(0xff, 0x8a, 0x8a));
  g.setColorAt(0.5, QColor(0xe0, 0x18, 0x28));
  g.setColorAt(1, QColor(0x70, 0x04, 0x0c));
  outlined(p, h, g, kOutline, 3);
  // Without this the highlight would be stroked with whatever pen was set before. Pen and brush
  // are not put back, so code that draws after a heart must set its own.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.16, r.width() * 0.18, r.height() * 0.12));
}

void shieldGlyph(QPainter& p, const QRectF& r) {
  QPainterPath s;
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  // The outline runs clockwise from the top point and is mirrored about x + w * 0.5: the second
  // pair of curves repeats the first with every x fraction f turned into 1 - f. Change both sides
  // together or the shield goes lopsided.
  s.moveTo(x + w * 0.5, y);
  s.cubicTo(x + w * 0.7, y + h * 0.1, x + w * 0.9, y + h * 0.1, x + w, y + h * 0.08);
  s.cubicTo(x + w, y + h * 0.6, x + w * 0.8, y + h * 0.85, x + w * 0.5, y + h);
  s.cubicTo(x + w * 0.2, y + h * 0.85, x, y + h * 0.6, x, y + h * 0.08);
  s.cubicTo(x + w * 0.1, y + h * 0.1, x + w * 0.3, y + h * 0.1, x + w * 0.5, y);
  s.closeSubpath();
  softShadow(p, s, 3);
  outlined(p, s, vertical(r, QColor(0x7a, 0xa8, 0xe8), QColor(0x1c, 0x3a, 0x80)), kOutline, 3);
  // A gold cross on the face: the body's endurance.
  QPainterPath c;
  c.addRect(QRectF(x + w * 0.44, y + h * 0.18, w * 0.12, h * 0.62));
  c.addRect(QRectF(x + w * 0.24, y + h * 0.36, w * 0.52, h * 0.12));
  // The two bars overlap in the middle. Merging them gives one outer contour; left apart, their
  // outlines would cross there and the path's default odd-even fill would leave the crossing
  // empty.
  outlined(p, c.simplified(), vertical(r, QColor(0xff, 0xec, 0x90), kGoldDark), kOutline, 1.5);
}

void bookGlyph(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath book;
  book.moveTo(x, y + h * 0.15);
  // The control points pull each page's top edge up to 0.075 of the height at mid-page, while the
  // ends stay at 0.15, so the spine looks sunken. The lower edge arches the same way, from 0.9 up
  // to 0.83.
  book.quadTo(x + w * 0.25, y, x + w * 0.5, y + h * 0.15);
  book.quadTo(x + w * 0.75, y, x + w, y + h * 0.15);
  book.lineTo(x + w, y + h * 0.9);
  book.quadTo(x + w * 0.75, y + h * 0.76, x + w * 0.5, y + h * 0.9);
  book.quadTo(x + w * 0.25, y + h * 0.76, x, y + h * 0.9);
  book.closeSubpath();
  softShadow(p, book, 3);
  outlined(p, book, vertical(r, QColor(0xfb, 0xf3, 0xdc), QColor(0xd8, 0xc0, 0x8a)), kOutline, 3);
  p.setPen(QPen(kOutline, 2.5));
  p.drawLine(QPointF(x + w * 0.5, y + h * 0.15), QPointF(x + w * 0.5, y + h * 0.9));
  p.setPen(QPen(QColor(0x3a, 0x50, 0xa0), 2));
  for (int i = 0; i < 4; ++i) {
    // The text rows fall at 0.32, 0.45, 0.58 and 0.71 of the height, clear of the lower edge's
    // highest point at 0.83. A fifth row at 0.84 would run off the page there.
    const qreal ly = y + h * (0.32 + i * 0.13);
    p.drawLine(QPointF(x + w * 0.1, ly), QPointF(x + w * 0.4, ly));
    p.drawLine(QPointF(x + w * 0.6, ly), QPointF(x + w * 0.9, ly));
  }
}

void wandGlyph(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  p.save();
  // The stick is one line stroked twice, dark and then narrower in brown, which leaves a rim of
  // 0.03 w on each side. The widths scale with the box, unlike the fixed outline widths elsewhere.
  p.setPen(QPen(kOutline, w * 0.14, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x + w * 0.12, y + h * 0.92), QPointF(x + w * 0.52, y + h * 0.5));
  p.setPen(QPen(QColor(0x8a, 0x5a, 0x2a), w * 0.08, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x + w * 0.12, y + h * 0.92), QPointF(x + w * 0.52, y + h * 0.5));
  p.restore();
  // Drawn after the stick so that the star hides the stick's upper end.
  const QPainterPath s = star(QPointF(x + w * 0.62, y + h * 0.38), w * 0.38, w * 0.16, 5);
  softShadow(p, s, 3);
  QRadialGradient g(QPointF(x + w * 0.58, y + h * 0.32), w * 0.4);
  g.setColorAt(0, QColor(0xff, 0xff, 0xe0));
  g.setColorAt(0.5, QColor(0xb8, 0x9c, 0xff));
  g.setColorAt(1, QColor(0x50, 0x2a, 0xb0));
  outlined(p, s, g, kOutline, 2.5);
}

void swordGlyph(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  p.save();
  // The sword is built upright around (0, 0) and turned about the middle of the box. With y
  // pointing down, 45 degrees is clockwise, so the tip ends up at the upper right.
  p.translate(x + w / 2, y + h / 2);
  p.rotate(45);
  // The blade may be longer than the box is high because it lies along the diagonal, about 1.41
  // times the side of a square. For h = 54, L is 64.8 and the tip is at -32.4 before the turn.
  const qreal L = h * 1.2;
  QPainterPath blade;
  blade.moveTo(0, -L / 2);
  blade.lineTo(w * 0.09, -L / 2 + h * 0.12);
  blade.lineTo(w * 0.09, L * 0.18);
  blade.lineTo(-w * 0.09, L * 0.18);
  blade.lineTo(-w * 0.09, -L / 2 + h * 0.12);
  blade.closeSubpath();
  softShadow(p, blade, 3);
  QLinearGradient g(QPointF(-w * 0.09, 0), QPointF(w * 0.09, 0));
  g.setColorAt(0, QColor(0xf4, 0xf8, 0xff));
  g.setColorAt(1, QColor(0x8a, 0x96, 0xaa));
  outlined(p, blade, g, kOutline, 2.5);
  QPainterPath guard;
  // The parts are chained: the blade ends at L * 0.18, the guard starts there and is h * 0.09
  // thick, and the grip starts at the guard's lower edge. Moving one means moving those below it.
  guard.addRoundedRect(QRectF(-w * 0.3, L * 0.18, w * 0.6, h * 0.09), 4, 4);
  outlined(p, guard, vertical(r, QColor(0xff, 0xe4, 0x70), kGoldDark), kOutline, 2);
  QPainterPath grip;
  grip.addRoundedRect(QRectF(-w * 0.06, L * 0.18 + h * 0.09, w * 0.12, h * 0.2), 3, 3);
  grip.addEllipse(QPointF(0, L * 0.18 + h * 0.33), w * 0.08, w * 0.08);
  outlined(p, grip, QColor(0x6a, 0x3a, 0x1a), kOutline, 2);
  // Undoes the shift and the turn. addStat draws its arrow badge with the same painter afterwards,
  // and that would land askew without this.
  p.restore();
}

void bootGlyph(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath b;
  b.moveTo(x + w * 0.25, y + h * 0.05);
  b.lineTo(x + w * 0.6, y + h * 0.05);
  b.lineTo(x + w * 0.6, y + h * 0.55);
  b.cubicTo(x + w * 0.75, y + h * 0.6, x + w, y + h * 0.66, x + w, y + h * 0.86);
  b.lineTo(x + w, y + h * 0.95);
  b.lineTo(x + w * 0.15, y + h * 0.95);
  b.lineTo(x + w * 0.15, y + h * 0.6);
  b.closeSubpath();
  softShadow(p, b, 3);
  outlined(p, b, vertical(r, QColor(0xc8, 0x8a, 0x4a), QColor(0x5a, 0x30, 0x10)), kOutline, 3);
  p.setPen(QPen(kOutline, 2));
  p.drawLine(QPointF(x + w * 0.25, y + h * 0.2), QPointF(x + w * 0.6, y + h * 0.2));
  // A wing at the heel: speed.
  QPainterPath wing;
  wing.moveTo(x + w * 0.22, y + h * 0.35);
  // Both control points lie left of the box, and the curve itself bulges about 0.01 w past the
  // left edge. Callers must leave a little margin around r.
  wing.cubicTo(x - w * 0.05, y + h * 0.3, x - w * 0.05, y + h * 0.1, x + w * 0.05, y);
  wing.cubicTo(x + w * 0.08, y + h * 0.15, x + w * 0.15, y + h * 0.22, x + w * 0.25, y + h * 0.25);
  wing.closeSubpath();
  outlined(p, wing, QColor(0xf4, 0xf4, 0xff), kOutline, 2);
}

void lightningGlyph(QPainter& p, const QRectF& r) {
  const QPainterPath b = boltPath(r);
  softShadow(p, b, 3);
  outlined(p, b, vertical(r, QColor(0xff, 0xf6, 0x9a), QColor(0xf0, 0x9a, 0x00)), kOutline, 3);
}

void hourglassGlyph(QPainter& p, const QRectF& r) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath glass;
  glass.moveTo(x + w * 0.2, y + h * 0.1);
  glass.lineTo(x + w * 0.8, y + h * 0.1);
  glass.cubicTo(x + w * 0.8, y + h * 0.4, x + w * 0.55, y + h * 0.45, x + w * 0.55, y + h * 0.5);
  glass.cubicTo(x + w * 0.55, y + h * 0.55, x + w * 0.8, y + h * 0.6, x + w * 0.8, y + h * 0.9);
  glass.lineTo(x + w * 0.2, y + h * 0.9);
  glass.cubicTo(x + w * 0.2, y + h * 0.6, x + w * 0.45, y + h * 0.55, x + w * 0.45, y + h * 0.5);
  glass.cubicTo(x + w * 0.45, y + h * 0.45, x + w * 0.2, y + h * 0.4, x + w * 0.2, y + h * 0.1);
  glass.closeSubpath();
  softShadow(p, glass, 3);
  // Slightly see-through, so the backing tints the glass.
  outlined(p, glass, QColor(0xd8, 0xf0, 0xff, 220), kOutline, 2.5);
  QPainterPath sand;
  sand.moveTo(x + w * 0.3, y + h * 0.86);
  sand.quadTo(x + w * 0.5, y + h * 0.6, x + w * 0.7, y + h * 0.86);
  sand.closeSubpath();
  // Starts a second subpath: the first is the heap at the bottom, this one the sand still running
  // down to the neck. Both are filled in one call without a pen, so no line shows around them.
  sand.moveTo(x + w * 0.3, y + h * 0.25);
  sand.lineTo(x + w * 0.7, y + h * 0.25);
  sand.quadTo(x + w * 0.55, y + h * 0.4, x + w * 0.5, y + h * 0.48);
  sand.quadTo(x + w * 0.45, y + h * 0.4, x + w * 0.3, y + h * 0.25);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0xb0, 0x40));
  p.drawPath(sand);
  QPainterPath caps;
  // The caps end exactly where the glass begins and stops, at 0.1 and 0.9 of the height. They are
  // drawn last to cover the glass's outline along those edges.
  caps.addRoundedRect(QRectF(x + w * 0.1, y, w * 0.8, h * 0.1), 3, 3);
  caps.addRoundedRect(QRectF(x + w * 0.1, y + h * 0.9, w * 0.8, h * 0.1), 3, 3);
  outlined(p, caps, vertical(r, QColor(0xc8, 0x8a, 0x4a), QColor(0x5a, 0x30, 0x10)), kOutline, 2);
}

using Glyph = void (*)(QPainter&, const QRectF&);

// Only the sign of arrow counts: above zero and below zero pick the two directions of the badge,
// and zero leaves it out. A name already in the registry is overwritten.
void addStat(Registry& reg, const QString& name, Glyph glyph, int arrow) {
  reg[name] = PictureArt{QSizeF(100, 100),
                         [glyph, arrow](QPainter& p, const QRectF&) {
                           // A dark medallion keeps each glyph readable over any board colour.
                           disc(p, QPointF(46, 54), 42, QColor(0x33, 0x3e, 0x66, 230), QColor(0x08, 0x0b, 0x18, 230));
                           // This square spans 4 to 88 by 12 to 96, centred on the disc's (46,
                           // 54), and its corner radius is half its side, so the border runs round
                           // the disc's edge. Move the two together.
                           goldBorder(p, QRectF(4, 12, 84, 84), 42, 2.5);
                           // Even the corners of this box are at most about 39.6 from the disc's
                           // centre, within its radius of 42, so a glyph that keeps to its box
                           // stays on the medallion.
                           glyph(p, QRectF(18, 28, 56, 54));
                           // Last, because the badge overlaps the glyph's box at the upper right,
                           // in x from 64 to 74 and y from 28 to 42.
                           if (arrow != 0) arrowBadge(p, QRectF(64, 2, 34, 40), arrow > 0);
                         },
                         false};
}

void addIconGlyph(Registry& reg, const QString& name, Glyph glyph) {
  // The closure ignores the rectangle it is given and works in the 64 x 64 canvas declared beside
  // it, so size and coordinates must change together. The 6 units of margin take up what reaches
  // past the glyph's box, such as the boot's wing.
  reg[name] =
      PictureArt{QSizeF(64, 64), [glyph](QPainter& p, const QRectF&) { glyph(p, QRectF(6, 6, 52, 52)); }, false};
}

}  // namespace

// The names are lookup keys, so a renamed entry is no longer found under its old name. Each
// arrowed stat needs both its plus and its minus entry.
void addStatPictures(Registry& r) {
  addStat(r, "heartplus", heartGlyph, 1);
  addStat(r, "heartminus", heartGlyph, -1);
  addStat(r, "consplus", shieldGlyph, 1);
  addStat(r, "consminus", shieldGlyph, -1);
  addStat(r, "intplus", bookGlyph, 1);
  addStat(r, "intminus", bookGlyph, -1);
  addStat(r, "wizplus", wandGlyph, 1);
  addStat(r, "wizminus", wandGlyph, -1);
  addStat(r, "strplus", swordGlyph, 1);
  addStat(r, "strminus", swordGlyph, -1);
  addStat(r, "dexplus", bootGlyph, 1);
  addStat(r, "dexminus", bootGlyph, -1);
  addStat(r, "actionplus", lightningGlyph, 1);
  addStat(r, "actionminus", lightningGlyph, -1);
  addStat(r, "timeplus", hourglassGlyph, 1);
  addStat(r, "timeminus", hourglassGlyph, -1);
  // The bare glyphs, for labels beside figures.
  addIconGlyph(r, "heart", heartGlyph);
  addIconGlyph(r, "bolt", lightningGlyph);
  addIconGlyph(r, "icostr", swordGlyph);
  addIconGlyph(r, "icoint", bookGlyph);
  addIconGlyph(r, "icodex", bootGlyph);
  // The same wand as "wizplus" and "wizminus", but this key is spelt with an s.
  addIconGlyph(r, "icowis", wandGlyph);
  // The same picture as "bolt", kept under a second key.
  addIconGlyph(r, "icoaction", lightningGlyph);
  addIconGlyph(r, "icocons", shieldGlyph);
  addIconGlyph(r, "hourglass", hourglassGlyph);
}

}  // namespace art::kit
