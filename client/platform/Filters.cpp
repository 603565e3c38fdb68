#include "Filters.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QPainter>

namespace platform {

namespace {

class GreyEffect : public QGraphicsEffect {
 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    QPixmap src = sourcePixmap(Qt::LogicalCoordinates, &offset);
    QImage img = src.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = line[x];
        const int g = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
        line[x] = qRgba(g, g, g, qAlpha(c));
      }
    }
    painter->drawImage(offset, img);
  }
};

}  // namespace

void Filters::greyscale(QGraphicsItem* item) {
  if (item) item->setGraphicsEffect(new GreyEffect);
}

void Filters::glow(QGraphicsItem* item, const QColor& colour, qreal blurX, qreal blurY, qreal opacity) {
  if (!item) return;
  auto* e = dynamic_cast<QGraphicsDropShadowEffect*>(item->graphicsEffect());
  if (!e) {
    e = new QGraphicsDropShadowEffect;
    item->setGraphicsEffect(e);
  }
  QColor c = colour;
  c.setAlphaF(std::clamp<qreal>(opacity, 0, 1));
  e->setColor(c);
  e->setOffset(0, 0);
  e->setBlurRadius(std::clamp<qreal>((blurX + blurY) / 2, 0, 255) / 2.5);
}

void Filters::clear(QGraphicsItem* item) {
  if (item) item->setGraphicsEffect(nullptr);
}

bool Filters::hasGrey(QGraphicsItem* item) { return item && dynamic_cast<GreyEffect*>(item->graphicsEffect()); }

bool Filters::hasGlow(QGraphicsItem* item) {
  return item && dynamic_cast<QGraphicsDropShadowEffect*>(item->graphicsEffect());
}

}  // namespace platform
