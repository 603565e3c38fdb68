#include "CardArt.h"

#include "Emblems.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace sandbox::art {
namespace {

void levelPips(QPainter& p, QPointF at, int level, qreal radius) {
  p.save();
  p.setPen(QPen(kGoldDark, 1));
  for (int i = 0; i < 4; ++i) {
    p.setBrush(i < level ? kGold : QColor(0, 0, 0, 30));
    p.drawEllipse(at + QPointF(i * radius * 2.6, 0), radius, radius);
  }
  p.restore();
}

void artWindow(QPainter& p, const QRectF& box, const CatalogueItem& item) {
  const QColor accent = typeColour(item.type);
  QLinearGradient sky(box.topLeft(), box.bottomLeft());
  sky.setColorAt(0, hueFor(item.id, 90, 120));
  sky.setColorAt(1, kInkDeep);
  p.save();
  p.setPen(QPen(kGold, 1.5));
  p.setBrush(sky);
  p.drawRoundedRect(box, 6, 6);
  p.restore();
  const qreal inset = std::min(box.width(), box.height()) * 0.12;
  drawEmblem(p, item.type, box.adjusted(inset, inset, -inset, -inset), accent);
}

}  // namespace

QImage smallCard(const CatalogueItem& item) {
  QImage image(kSmallCardSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  parchmentPanel(p, QRectF(1, 1, 298, 65), 8, quint32(item.id));
  artWindow(p, QRectF(6, 5, 57, 57), item);

  p.setPen(kText);
  QFont nameFont = serif(17, true);
  p.setFont(nameFont);
  const QRectF nameBox(70, 6, 180, 26);
  p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(nameFont).elidedText(item.nameEn, Qt::ElideRight, int(nameBox.width())));
  p.setFont(serif(12));
  p.setPen(kText.lighter(160));
  p.drawText(QRectF(70, 32, 110, 16), Qt::AlignLeft | Qt::AlignVCenter, item.type.toUpper());
  levelPips(p, QPointF(76, 54), item.level, 4);
  p.setPen(kText);
  p.drawText(QRectF(180, 32, 70, 30), Qt::AlignRight | Qt::AlignVCenter,
             QString("Lv %1   %2 AP").arg(item.level).arg(item.action));

  // The eye: the part of the card whose press opens the details.
  p.setPen(QPen(kGoldDark, 1));
  p.drawLine(QPointF(252, 8), QPointF(252, 59));
  drawEye(p, kEyeArea.center(), kEyeArea.width());
  return image;
}

QImage largeCard(const CatalogueItem& item) {
  QImage image(kLargeCardSize, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(kLargeCardSize.width() / kLargeCardDesign.width(), kLargeCardSize.height() / kLargeCardDesign.height());
  inkGround(p, QRectF(QPointF(0, 0), kLargeCardDesign));
  const QRectF face(16, 16, 448, 528);
  parchmentPanel(p, face, 18, quint32(item.id) * 7u);

  // Title band.
  const QRectF band(34, 30, 412, 52);
  p.setPen(QPen(kGoldDark, 2));
  p.setBrush(kInk);
  p.drawRoundedRect(band, 10, 10);
  p.setPen(kGold);
  QFont title = serif(28, true);
  p.setFont(title);
  p.drawText(band.adjusted(14, 0, -60, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(title).elidedText(item.nameEn, Qt::ElideRight, int(band.width() - 74)));
  p.setBrush(kGold);
  p.setPen(QPen(kText, 1.5));
  p.drawEllipse(QPointF(band.right() - 28, band.center().y()), 19, 19);
  p.setPen(kText);
  p.setFont(serif(22, true));
  p.drawText(QRectF(band.right() - 47, band.top(), 38, band.height()), Qt::AlignCenter, QString::number(item.action));

  artWindow(p, QRectF(46, 96, 388, 270), item);

  // Type line and level.
  p.setPen(kText);
  p.setFont(serif(20, true));
  p.drawText(QRectF(46, 374, 250, 30), Qt::AlignLeft | Qt::AlignVCenter, item.types.join(" - ").toUpper());
  levelPips(p, QPointF(350, 389), item.level, 7);

  // What it does.
  p.setPen(QPen(kGoldDark, 1));
  p.drawLine(QPointF(46, 410), QPointF(434, 410));
  p.setPen(kText);
  p.setFont(serif(19));
  QString text = item.effectNames.join("\n");
  if (!item.descEn.isEmpty()) text += "\n" + item.descEn;
  p.drawText(QRectF(50, 418, 380, 96), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  p.setFont(serif(15));
  p.drawText(QRectF(46, 512, 388, 22), Qt::AlignRight | Qt::AlignVCenter, QString("Uses %1").arg(item.nbuse));
  return image;
}

}  // namespace sandbox::art
