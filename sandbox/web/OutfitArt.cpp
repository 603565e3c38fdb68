#include "FaceKit.h"

#include "Palette.h"

namespace sandbox::art::face {

void paintBody(QPainter& p, const Look& l) {
  const qreal cx = l.c.x();
  const qreal neckTop = l.c.y() + l.hh * 0.55, neckW = l.hw * (l.race == Dwarf ? 0.62 : 0.5);
  QPainterPath neck;
  neck.addRect(QRectF(cx - neckW, neckTop, 2 * neckW, 168 - neckTop));
  fill(p, neck, falling(l.skin.darker(112), neckTop, 168), kInkLine, 1.2);

  const qreal shoulder = l.race == Dwarf ? 6 : l.race == Hobbit ? 20 : 14;
  QPainterPath body;
  body.moveTo(-2, 202);
  body.cubicTo(shoulder, 164, cx - 50, 152, cx - neckW - 4, 150);
  body.lineTo(cx + neckW + 4, 150);
  body.cubicTo(cx + 50, 152, 200 - shoulder, 164, 202, 202);
  body.closeSubpath();
  const QColor cloth = l.outfit == Outfit::Armour ? QColor(150, 156, 168) : l.cloth;
  fill(p, body, shaded(cloth, QPointF(cx - 30, 150), 110), kInkDeep, 2);

  p.save();
  p.setClipPath(body);
  switch (l.outfit) {
    case Outfit::Armour: {
      // Pauldrons with gold rims and rivets, a gorget at the throat.
      for (int side : {-1, 1}) {
        QPainterPath plate;
        plate.addEllipse(QPointF(cx + side * 70, 184), 44, 30);
        fill(p, plate, shaded(QColor(176, 182, 194), QPointF(cx + side * 60, 170), 50), kInkDeep, 2);
        p.setPen(QPen(kGoldDark, 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(cx + side * 70 - 40, 158, 80, 52), 20 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(cx + side * (46 + i * 16), 166 - (i == 1 ? 4 : 0)), 2, 2);
      }
      QPainterPath gorget;
      gorget.moveTo(cx - 30, 152);
      gorget.quadTo(cx, 176, cx + 30, 152);
      gorget.lineTo(cx + 24, 200);
      gorget.lineTo(cx - 24, 200);
      gorget.closeSubpath();
      fill(p, gorget, falling(QColor(130, 136, 150), 150, 200), kInkDeep, 1.5);
      p.setPen(QPen(l.cloth, 4));
      p.drawLine(QPointF(cx - 22, 188), QPointF(cx + 22, 188));  // a sash in the character's colour
      break;
    }
    case Outfit::Robe: {
      QPainterPath collar;
      collar.moveTo(cx - 34, 150);
      collar.lineTo(cx, 192);
      collar.lineTo(cx + 34, 150);
      p.setPen(QPen(kGold, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPath(collar);
      p.setPen(QPen(kGoldDark, 1.5));
      p.drawPath(collar.translated(0, 5));
      QPainterPath opening;
      opening.moveTo(cx - 28, 152);
      opening.lineTo(cx, 186);
      opening.lineTo(cx + 28, 152);
      opening.closeSubpath();
      fill(p, opening, l.cloth.darker(160));
      p.setPen(Qt::NoPen);
      p.setBrush(alpha(kGold, 150));
      for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(cx - 60 + i * 30, 190), 2.5, 2.5);
      break;
    }
    case Outfit::Cloak: {
      QPainterPath tunic;
      tunic.moveTo(cx - 30, 150);
      tunic.quadTo(cx, 170, cx + 30, 150);
      tunic.lineTo(cx + 34, 202);
      tunic.lineTo(cx - 34, 202);
      tunic.closeSubpath();
      fill(p, tunic, falling(mix(l.cloth, kParchment, 0.55), 150, 200), kInkDeep, 1.5);
      for (int side : {-1, 1}) {
        QPainterPath edge;
        edge.moveTo(cx + side * 30, 150);
        edge.quadTo(cx + side * 40, 176, cx + side * 36, 202);
        p.setPen(QPen(l.cloth.darker(170), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(edge);
      }
      // The brooch that holds the cloak.
      p.setPen(QPen(kGoldDark, 1.5));
      p.setBrush(kGold);
      p.drawEllipse(QPointF(cx + 30, 160), 7, 7);
      p.setBrush(l.iris.darker(120));
      p.drawEllipse(QPointF(cx + 30, 160), 3, 3);
      break;
    }
    case Outfit::Leather: {
      const QColor leather(112, 72, 40);
      QPainterPath jerkin;
      jerkin.addRect(QRectF(0, 150, 200, 60));
      fill(p, jerkin, shaded(leather, QPointF(cx - 30, 160), 110));
      p.setPen(QPen(leather.darker(160), 2));
      p.drawLine(QPointF(cx, 162), QPointF(cx, 202));
      p.setPen(QPen(kParchmentDark, 1.5));
      for (int i = 0; i < 4; ++i) {
        const qreal y = 168 + i * 8;
        p.drawLine(QPointF(cx - 6, y), QPointF(cx + 6, y + 4));
        p.drawLine(QPointF(cx + 6, y), QPointF(cx - 6, y + 4));
      }
      p.setPen(QPen(l.cloth, 7));
      p.drawLine(QPointF(18, 200), QPointF(70, 150));  // a strap across the chest
      p.setPen(QPen(kGoldDark, 2));
      p.setBrush(kGold.darker(110));
      p.drawRect(QRectF(38, 170, 10, 10));
      break;
    }
    case Outfit::Waistcoat: {
      QPainterPath shirt;
      shirt.moveTo(cx - 30, 150);
      shirt.lineTo(cx, 178);
      shirt.lineTo(cx + 30, 150);
      shirt.lineTo(cx + 22, 202);
      shirt.lineTo(cx - 22, 202);
      shirt.closeSubpath();
      fill(p, shirt, falling(QColor(244, 238, 222), 150, 200), kInkDeep, 1.2);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(218, 176, 60));
      for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(cx - 24, 176 + i * 9), 2.6, 2.6);
        p.drawEllipse(QPointF(cx + 24, 176 + i * 9), 2.6, 2.6);
      }
      break;
    }
  }
  p.restore();
}

}  // namespace sandbox::art::face
