/*
 * Turns a transaction's picture name into a finished square image, drawn afresh on each call. The
 * start of the name sets the side, then a chain of tests picks the subject: a catalogue card
 * first, then spell, attack or player seat, and a question mark for whatever is left. A card
 * paints its own ground and takes just the rings from the medallion. The other subjects lay a full
 * medallion and draw over it in a 100 x 100 space, which inMedallion scales to the image.
 */
#include "TransactionArt.h"

#include "Elements.h"
#include "Emblems.h"
#include "MotifFamilies.h"
#include "MotifKit.h"
#include "Motifs.h"
#include "Palette.h"

#include <QCryptographicHash>
#include <QRadialGradient>
#include <QtMath>

namespace sandbox::art {
namespace {

// The fight server's names: "large.card<item id>.jpg", "large.spell.jpg", "large.attack.jpg",
// "small.P1.jpg", "small.P2.jpg"; "large.unknown.jpg" and anything else get a question mark.
int cardIdIn(const QString& name) {
  static const QString prefix = "large.card";
  if (!name.startsWith(prefix)) return 0;
  bool ok = false;
  // Reads up to the first dot: "large.card17.jpg" leaves "17.jpg" and gives 17. An empty,
  // non-numeric or overflowing part clears ok and gives 0, the same result as a name without the
  // prefix.
  const int id = name.mid(prefix.size()).section('.', 0, 0).toInt(&ok);
  return ok ? id : 0;
}

// A round medallion on the row's white ground: a lit face, a coloured ring and gold.
void medallion(QPainter& p, const QRectF& r, const QColor& lit, const QColor& deep, const QColor& ring) {
  // The light sits 12% of the height above the centre, so the lower rim, 0.62 of the width away,
  // lies past the gradient's 0.6 radius and gets the full deep colour.
  QRadialGradient face(r.center() - QPointF(0, r.height() * 0.12), r.width() * 0.6);
  face.setColorAt(0, lit);
  face.setColorAt(1, deep);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawEllipse(r);
  const qreal line = r.width() * 0.06;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ring, line));
  // A pen straddles its path, so the ellipse is drawn half a line inside r to keep the ring within
  // it. For an r 192 wide the ring is 11.52 thick, and the gold line below runs along its inner
  // edge.
  p.drawEllipse(r.adjusted(line / 2, line / 2, -line / 2, -line / 2));
  p.setPen(QPen(kGold, line * 0.35));
  p.drawEllipse(r.adjusted(line, line, -line, -line));
}

// Paints a 100 x 100 motif into the medallion's inner square.
template <typename Paint>
void inMedallion(QPainter& p, const QRectF& r, Paint paint) {
  // The restore also undoes what paint does to the painter: attack mirrors the x axis and leaves
  // it so.
  p.save();
  // Taking 17% off each side leaves 66%, whose corners are 0.47 of the width from the centre and
  // so still inside the disc. At 192 wide, one motif unit is about 1.27 pixels.
  const QRectF inner = r.adjusted(r.width() * 0.17, r.height() * 0.17, -r.width() * 0.17, -r.height() * 0.17);
  p.translate(inner.topLeft());
  p.scale(inner.width() / 100, inner.height() / 100);
  paint(p);
  p.restore();
}

void card(QPainter& p, const QRectF& r, const CatalogueItem& item) {
  p.save();
  QPainterPath disc;
  disc.addEllipse(r);
  p.setClipPath(disc);
  elementGround(p, r, elementOf(item), quint32(item.id));
  p.restore();
  // Both face colours are fully transparent, so the ground painted above stays visible and only
  // the two rings are added. The disc clip is gone by now and cannot trim them.
  medallion(p, r, QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), typeColour(item.type));
  drawMotif(p, item, r.adjusted(r.width() * 0.14, r.height() * 0.14, -r.width() * 0.14, -r.height() * 0.14));
}

void spell(QPainter& p) {  // a circle of runes round a star
  kit::glow(p, {50, 50}, 50, QColor(200, 150, 255), 200);
  QPainterPath circle;
  circle.addEllipse(QPointF(50, 50), 42, 42);
  kit::cord(p, circle, 3.5, QColor(230, 200, 255));
  p.setPen(QPen(QColor(255, 240, 255), 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * M_PI / 6;
    p.drawLine(QPointF(50, 50) + QPointF(qCos(a), qSin(a)) * 34, QPointF(50, 50) + QPointF(qCos(a), qSin(a)) * 38);
  }
  kit::fill(p, kit::star(QPointF(50, 50), 30, 12, 5), Qt::white, QColor(190, 130, 255), 2.4);
}

void attack(QPainter& p) {  // two crossed swords
  motifs::shortSword(p);
  // Together with the scale this maps x to 100 - x, so a point at 20 lands at 80 and the second
  // sword mirrors the first.
  p.translate(100, 0);
  p.scale(-1, 1);
  motifs::shortSword(p);
}

void player(QPainter& p, const QString& seat) {  // a bust in a target's sights
  QPainterPath bust;
  bust.addEllipse(QPointF(50, 38), 17, 19);
  QPainterPath shoulders;
  shoulders.moveTo(16, 96);
  shoulders.cubicTo(18, 66, 34, 58, 50, 58);
  shoulders.cubicTo(66, 58, 82, 66, 84, 96);
  shoulders.closeSubpath();
  kit::fill(p, shoulders.united(bust), QColor(210, 220, 240), QColor(80, 96, 130), 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(220, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawEllipse(QPointF(50, 50), 40, 40);
  for (const QLineF& l : {QLineF(50, 2, 50, 20), QLineF(50, 80, 50, 98), QLineF(2, 50, 20, 50), QLineF(80, 50, 98, 50)})
    p.drawLine(l);
  p.setPen(Qt::white);
  p.setFont(figures(26));
  p.drawText(QRectF(62, 62, 36, 36), Qt::AlignCenter, seat);
}

void unknown(QPainter& p) {
  QPainterPath mark;
  mark.addText(QPointF(30, 80), serif(80, true), "?");
  kit::fill(p, mark, QColor(255, 240, 170), QColor(200, 140, 30), 3);
}

}  // namespace

QImage transactionPicture(const QString& name) {
  const int side = name.startsWith("small") ? 60 : name.startsWith("large") ? 200 : 100;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);  // the row's own ground shows round the medallion
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A margin of 2% on each side: 200 pixels leave a medallion 192 wide, 60 leave 57.6.
  const QRectF r = QRectF(image.rect()).adjusted(side * 0.02, side * 0.02, -side * 0.02, -side * 0.02);
  // An id without a catalogue item gives a null pointer and falls through to the later tests, so a
  // card name with an unknown number ends as a question mark, still 200 x 200.
  if (const CatalogueItem* item = findItem(cardIdIn(name))) {
    card(p, r, *item);
  } else if (name.startsWith("large.spell")) {
    medallion(p, r, QColor(0x6a, 0x40, 0xb0), QColor(0x14, 0x0a, 0x30), typeColour("spell"));
    inMedallion(p, r, spell);
  } else if (name.startsWith("large.attack")) {
    medallion(p, r, QColor(0xb0, 0x3a, 0x2a), QColor(0x30, 0x08, 0x06), typeColour("arm"));
    inMedallion(p, r, attack);
  } else if (name.startsWith("small.P")) {
    medallion(p, r, kInk.lighter(170), kInkDeep, kGoldDark);
    // "small.P" is seven characters long, so index 7 is the seat: "small.P2.jpg" gives "2". A name
    // that stops there gives an empty string, and no seat is written.
    const QString seat = name.mid(7, 1);
    inMedallion(p, r, [&seat](QPainter& q) { player(q, seat); });
  } else {
    // A tint of its own for every other name, so that different names stay apart.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    // The cast keeps the byte in 0 to 255 where char is signed.
    medallion(p, r, hueFor(quint8(digest[0]), 110, 150), kInkDeep, kGoldDark);
    inMedallion(p, r, unknown);
  }
  return image;
}

}  // namespace sandbox::art
