#include "Palette.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace sandbox::art {

QFont serif(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"Linux Libertine O", "DejaVu Serif", "serif"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Hinting squeezes small capitals to odd heights ("S" as tall as "t"), and every picture
  // is scaled by the client anyway.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont figures(int pixelSize) {
  QFont font;
  font.setFamilies({"DejaVu Serif", "serif"});
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont fittedSerif(const QString& text, qreal width, int maxPixels, int minPixels, bool bold) {
  QFont font = serif(maxPixels, bold);
  for (int px = maxPixels; px > minPixels; --px) {
    font.setPixelSize(px);
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) return font;
  }
  font.setPixelSize(minPixels);
  return font;
}

void drawLabel(QPainter& p, const QRectF& rect, const QString& text, const QFont& face, Qt::Alignment align) {
  // Split into runs of digits and of the rest, each drawn in its own face.
  QList<std::pair<QString, QFont>> runs;
  QFont digits = figures(int(face.pixelSize() * 0.86));
  digits.setBold(face.bold());
  for (const QChar c : text) {
    const QFont& wanted = c.isDigit() ? digits : face;
    if (runs.isEmpty() || runs.back().second != wanted) runs.push_back({QString(), wanted});
    runs.back().first += c;
  }
  qreal width = 0;
  for (const auto& [run, font] : runs) width += QFontMetricsF(font).horizontalAdvance(run);
  const QFontMetricsF metrics(face);
  const qreal baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  qreal x = align & Qt::AlignHCenter ? rect.center().x() - width / 2 : rect.left();
  p.save();
  for (const auto& [run, font] : runs) {
    p.setFont(font);
    p.drawText(QPointF(x, baseline), run);
    x += QFontMetricsF(font).horizontalAdvance(run);
  }
  p.restore();
}

void parchmentPanel(QPainter& p, const QRectF& rect, qreal radius, quint32 grain) {
  p.save();
  QRadialGradient fill(rect.center(), std::max(rect.width(), rect.height()) * 0.7);
  fill.setColorAt(0, kParchment);
  fill.setColorAt(1, kParchmentDark);
  p.setPen(QPen(kGoldDark, 2));
  p.setBrush(fill);
  p.drawRoundedRect(rect, radius, radius);
  // A few faint stains so the panel does not look flat; too faint for their edges to need
  // antialiasing, which is what makes large soft fills slow.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setClipRect(rect.adjusted(3, 3, -3, -3), Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(160, 120, 60, 14));
  QRandomGenerator random(grain);
  for (int i = 0; i < 12; ++i) {
    const qreal x = rect.left() + random.bounded(rect.width());
    const qreal y = rect.top() + random.bounded(rect.height());
    const qreal r = 2 + random.bounded(std::max(3.0, rect.height() / 6));
    p.drawEllipse(QPointF(x, y), r, r * 0.7);
  }
  p.restore();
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

QColor mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor hueFor(int index, int saturation, int value) { return QColor::fromHsv((index * 137) % 360, saturation, value); }

}  // namespace sandbox::art
