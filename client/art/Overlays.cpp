// The card overlays, drawn at the card picture's own size (300 x 67). Each colour also carries a
// shape, so the states stay apart on a greyscale screen: grey is hatched, red has a barred ring at
// the left, green has a bold frame and a check mark in a reticle.
#include "Art.h"
#include "ArtKit.h"

namespace art::kit {

namespace {

const QSizeF kCard(300, 67);

// Light enough that a greyed card (all the opponent's, most of the hand while waiting) still reads:
// a thin veil and a sparse hatch.
void greyOverlay(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(0x26, 0x28, 0x30, 95));
  p.save();
  p.setClipRect(r);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xe8, 0xe8, 0xf0, 60), 1.2));
  for (qreal x = -r.height(); x < r.width(); x += 14)
    p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
  p.restore();
}

void redOverlay(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(0xd0, 0x10, 0x18, 80));
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xff, 0x30, 0x30, 230), 3));
  p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
  // A barred ring at the left: "not this one".
  const QPointF c(34, r.center().y());
  const qreal rad = 24;
  p.setPen(QPen(QColor(0x20, 0x00, 0x00, 220), 10));
  p.drawEllipse(c, rad, rad);
  p.drawLine(c + QPointF(-rad * 0.7, -rad * 0.7), c + QPointF(rad * 0.7, rad * 0.7));
  p.setPen(QPen(QColor(0xff, 0x22, 0x22), 6));
  p.drawEllipse(c, rad, rad);
  p.drawLine(c + QPointF(-rad * 0.7, -rad * 0.7), c + QPointF(rad * 0.7, rad * 0.7));
  p.restore();
}

void greenOverlay(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(0x30, 0xe0, 0x50, 60));
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x00, 0x30, 0x08, 200), 9));
  p.drawRect(r.adjusted(4.5, 4.5, -4.5, -4.5));
  p.setPen(QPen(QColor(0x70, 0xff, 0x70), 6));
  p.drawRect(r.adjusted(3, 3, -3, -3));
  // A target reticle holding a check mark: "play it here".
  const QPointF c(36, r.center().y());
  const qreal rad = 22;
  p.setPen(QPen(QColor(0xe8, 0xff, 0xe8), 3));
  p.drawEllipse(c, rad, rad);
  for (int i = 0; i < 4; ++i) {
    const QPointF d = i == 0 ? QPointF(1, 0) : i == 1 ? QPointF(-1, 0) : i == 2 ? QPointF(0, 1) : QPointF(0, -1);
    p.drawLine(c + d * (rad - 6), c + d * (rad + 5));
  }
  QPainterPath check;
  check.moveTo(c + QPointF(-11, 0));
  check.lineTo(c + QPointF(-3, 9));
  check.lineTo(c + QPointF(13, -10));
  p.setPen(QPen(QColor(0x00, 0x30, 0x08), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(check);
  p.setPen(QPen(QColor(0xb0, 0xff, 0xb0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(check);
  p.restore();
}

}  // namespace

void addOverlays(Registry& r) {
  r["Transgrey"] = PictureArt{kCard, greyOverlay, false};
  r["Transred"] = PictureArt{kCard, redOverlay, false};
  r["Transgreen"] = PictureArt{kCard, greenOverlay, false};
}

}  // namespace art::kit
