#include "Palette.h"

#include <QRadialGradient>
#include <QRandomGenerator>

namespace sandbox::art {

QFont serif(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"EB Garamond", "DejaVu Serif", "serif"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void parchmentPanel(QPainter& p, const QRectF& rect, qreal radius, quint32 grain) {
  p.save();
  QRadialGradient fill(rect.center(), std::max(rect.width(), rect.height()) * 0.7);
  fill.setColorAt(0, kParchment);
  fill.setColorAt(1, kParchmentDark);
  p.setPen(QPen(kGoldDark, 2));
  p.setBrush(fill);
  p.drawRoundedRect(rect, radius, radius);
  // A few faint stains so the panel does not look flat.
  QRandomGenerator random(grain);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 12; ++i) {
    const qreal x = rect.left() + random.bounded(rect.width());
    const qreal y = rect.top() + random.bounded(rect.height());
    const qreal r = 2 + random.bounded(std::max(3.0, rect.height() / 6));
    p.setBrush(QColor(160, 120, 60, 14));
    p.drawEllipse(QPointF(x, y), r, r * 0.7);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGold, 1));
  p.drawRoundedRect(rect.adjusted(3, 3, -3, -3), std::max<qreal>(0, radius - 2), std::max<qreal>(0, radius - 2));
  p.restore();
}

void inkGround(QPainter& p, const QRectF& rect) {
  QRadialGradient vignette(rect.center(), std::max(rect.width(), rect.height()) * 0.75);
  vignette.setColorAt(0, kInk.lighter(135));
  vignette.setColorAt(0.7, kInk);
  vignette.setColorAt(1, kInkDeep);
  p.fillRect(rect, vignette);
}

QColor hueFor(int index, int saturation, int value) { return QColor::fromHsv((index * 137) % 360, saturation, value); }

}  // namespace sandbox::art
