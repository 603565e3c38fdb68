#include "PortraitArt.h"

#include "Emblems.h"
#include "Palette.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace sandbox::art {
namespace {

const QColor kSkins[] = {QColor(255, 219, 180), QColor(233, 185, 140), QColor(198, 140, 95),
                         QColor(141, 94, 60),   QColor(250, 232, 210), QColor(180, 200, 160)};
const QColor kHair[] = {QColor(40, 28, 20),  QColor(120, 70, 30),   QColor(220, 190, 110),
                        QColor(160, 40, 20), QColor(200, 200, 205), QColor(20, 20, 25)};

void face(QPainter& p, QRandomGenerator& random, int n) {
  const QColor skin = kSkins[random.bounded(6)];
  const QColor hair = kHair[random.bounded(6)];
  const QColor cloth = hueFor(n * 3, 160, 170);
  const bool longHair = random.bounded(2) == 1;
  const bool beard = !longHair && random.bounded(3) == 0;
  const bool hood = random.bounded(4) == 0;

  // Shoulders and collar.
  QPainterPath body;
  body.moveTo(30, 190);
  body.cubicTo(34, 140, 70, 128, 100, 128);
  body.cubicTo(130, 128, 166, 140, 170, 190);
  body.closeSubpath();
  p.setPen(QPen(kInkDeep, 2));
  p.setBrush(cloth);
  p.drawPath(body);
  p.setBrush(kGold);
  p.drawEllipse(QPointF(100, 150), 7, 7);

  if (longHair || hood) {
    p.setBrush(hood ? cloth.darker(130) : hair);
    p.drawRoundedRect(QRectF(56, 34, 88, hood ? 110 : 100), 40, 40);
  }
  p.setBrush(skin);
  p.drawRect(QRectF(88, 108, 24, 24));
  p.drawEllipse(QRectF(64, 42, 72, 84));
  if (!hood) {
    QPainterPath top;
    top.moveTo(62, 76);
    top.cubicTo(60, 30, 140, 30, 138, 76);
    top.cubicTo(120, 56, 86, 56, 62, 76);
    p.setBrush(hair);
    p.drawPath(top);
  }
  if (beard) {
    QPainterPath chin;
    chin.moveTo(70, 94);
    chin.cubicTo(76, 136, 124, 136, 130, 94);
    chin.cubicTo(112, 108, 88, 108, 70, 94);
    p.setBrush(hair);
    p.drawPath(chin);
  }
  // Eyes, brows, mouth.
  const QColor iris = hueFor(n * 5 + 2, 120, 150);
  p.setBrush(Qt::white);
  p.setPen(QPen(kInkDeep, 1.5));
  p.drawEllipse(QPointF(86, 84), 7, 5);
  p.drawEllipse(QPointF(114, 84), 7, 5);
  p.setBrush(iris);
  p.drawEllipse(QPointF(86, 84), 3, 3);
  p.drawEllipse(QPointF(114, 84), 3, 3);
  p.setPen(QPen(hair.darker(120), 3));
  p.drawLine(QPointF(78, 74), QPointF(93, 72));
  p.drawLine(QPointF(107, 72), QPointF(122, 74));
  p.setPen(QPen(skin.darker(160), 2));
  p.drawLine(QPointF(100, 88), QPointF(97, 100));
  p.setPen(QPen(QColor(150, 60, 60), 2.5));
  p.drawArc(QRectF(88, 100, 24, 12), 200 * 16, 140 * 16);
}

void paintPortrait(QPainter& p, int n) {
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient ground(QPointF(100, 80), 140);
  ground.setColorAt(0, hueFor(n, 70, 150));
  ground.setColorAt(1, kInkDeep);
  p.fillRect(QRectF(0, -20, 200, 210), ground);
  QRandomGenerator random(quint32(n) * 2654435761u);
  face(p, random, n);
}

}  // namespace

QImage portrait(int n) {
  QImage image(kPortraitSize, QImage::Format_RGB32);
  QPainter p(&image);
  paintPortrait(p, n);
  p.setPen(QPen(kGold, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, 197, 187));
  return image;
}

QImage boardPortrait(int n) {
  QImage image(kBoardPortraitSize, QImage::Format_RGB32);
  QPainter p(&image);
  // Shown at 0.45 across and 0.35 down: drawn 0.45 / 0.35 times taller than wide.
  const qreal sx = kBoardPortraitSize.width() / 200.0;
  const qreal sy = sx * 0.45 / 0.35;
  p.translate(0, kBoardPortraitSize.height() - 190 * sy);
  p.scale(sx, sy);
  paintPortrait(p, n);
  return image;
}

}  // namespace sandbox::art
