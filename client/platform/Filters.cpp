#include "Filters.h"

#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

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

// Three box blurs of radius r/3 each, over an alpha map of w x h: close to a
// Gaussian that fades out at r.
void blurAlpha(std::vector<int>& a, int w, int h, int r) {
  const int box = std::max(1, r / 3);
  std::vector<int> line(std::max(w, h));
  auto pass = [&](int count, int length, int step, int stride) {
    for (int k = 0; k < count; ++k) {
      int* p = a.data() + k * stride;
      for (int i = 0; i < length; ++i) line[i] = p[i * step];
      int sum = 0;
      for (int i = -box; i <= box; ++i) sum += i >= 0 && i < length ? line[i] : 0;
      for (int i = 0; i < length; ++i) {
        p[i * step] = sum / (2 * box + 1);
        const int in = i + box + 1, out = i - box;
        sum += (in < length ? line[in] : 0) - (out >= 0 ? line[out] : 0);
      }
    }
  };
  for (int n = 0; n < 3; ++n) {
    pass(h, w, 1, w);
    pass(w, h, w, 1);
  }
}

// A glow around an item's pixels: its picture blurred, tinted and drawn under it.
// Each blur is drawn once for the item's picture and kept (the pulse's blur walks
// a few pixels either way), so a frame of the pulse draws two pictures. The
// effect's bounds hold the widest glow so far, so a pulse seldom moves them: a
// step repaints only where the glow was or now is, and the item's own picture
// stays as it was drawn.
class GlowEffect : public QGraphicsEffect {
 public:
  explicit GlowEffect(QGraphicsItem* target) : target_(target) {}
  void set(const QColor& colour, qreal radius, qreal opacity) {
    if (colour == colour_ && radius == radius_ && opacity == opacity_) return;
    const QRectF before = glowRect();
    colour_ = colour;
    radius_ = radius;
    opacity_ = opacity;
    if (radius_ > widest_) {
      widest_ = radius_;
      updateBoundingRect();
    }
    if (QGraphicsScene* scene = target_->scene()) scene->update(target_->mapRectToScene(before | glowRect()));
  }
  QRectF boundingRectFor(const QRectF& r) const override {
    const qreal m = widest_ + 1;
    return r.adjusted(-m, -m, m, m);
  }

 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    const QTransform world = painter->worldTransform();
    // The pulse wanders over a hundred radii; drawn in steps of a few pixels (which the eye does
    // not tell apart in a blur) they all stay kept, and a frame blurs nothing.
    const int exact = int(std::lround(radius_ * std::sqrt(std::abs(world.determinant()))));
    const int r = exact <= 0 ? 0 : std::max(kRadiusStep, (exact + kRadiusStep / 2) / kRadiusStep * kRadiusStep);
    painter->save();
    // Pixel for pixel: an unscaled copy, which the raster engine does fastest without smoothing.
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal opacity = painter->opacity();
    if (opacity_ > 0 && r > 0) {
      painter->setOpacity(opacity * opacity_);
      painter->drawImage(offset - QPoint(r, r), halo(source, r));
      painter->setOpacity(opacity);
    }
    painter->drawPixmap(offset, source);
    painter->restore();
  }

 private:
  QRectF glowRect() const {
    const QRectF own = target_->boundingRect() | target_->childrenBoundingRect();
    // A pixel more for the rounding of the radius on the screen.
    const qreal m = radius_ + 1;
    return own.adjusted(-m, -m, m, m);
  }

  const QImage& halo(const QPixmap& source, int r) {
    // The item may be drawn again for a frame; what counts is whether its pixels changed.
    // The same picture is neither converted nor hashed again.
    if (source.cacheKey() != pictureKey_) {
      pictureKey_ = source.cacheKey();
      src_ = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const size_t key = qHashBits(src_.constBits(), src_.sizeInBytes(), qHash(src_.size()));
      if (key != sourceKey_) halos_.clear();
      sourceKey_ = key;
    }
    const QImage& src = src_;
    if (colour_.rgb() != tint_) {
      halos_.clear();
      tint_ = colour_.rgb();
    }
    for (auto& [radius, image] : halos_)
      if (radius == r) return image;
    const int w = src.width() + 2 * r, h = src.height() + 2 * r;
    std::vector<int> alpha(std::size_t(w) * h, 0);
    for (int y = 0; y < src.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
      for (int x = 0; x < src.width(); ++x) alpha[std::size_t(y + r) * w + x + r] = qAlpha(line[x]);
    }
    blurAlpha(alpha, w, h, r);
    QImage glow(w, h, QImage::Format_ARGB32_Premultiplied);
    const int red = qRed(tint_), green = qGreen(tint_), blue = qBlue(tint_);
    for (int y = 0; y < h; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(glow.scanLine(y));
      const int* a = alpha.data() + std::size_t(y) * w;
      for (int x = 0; x < w; ++x) line[x] = qRgba(red * a[x] / 255, green * a[x] / 255, blue * a[x] / 255, a[x]);
    }
    if (halos_.size() >= kKept) halos_.erase(halos_.begin());
    halos_.emplace_back(r, std::move(glow));
    return halos_.back().second;
  }

  static constexpr int kRadiusStep = 4;
  // Every step of radius up to the largest a pulse reaches (255 / 2.5 at the stage's scale).
  static constexpr std::size_t kKept = 32;
  QGraphicsItem* target_;
  QColor colour_ = Qt::white;
  qreal radius_ = 0, opacity_ = 0, widest_ = 0;
  qint64 pictureKey_ = 0;  // the item's picture last drawn, its pixels, and a hash of them
  QImage src_;
  size_t sourceKey_ = 0;
  QRgb tint_ = 0;
  std::vector<std::pair<int, QImage>> halos_;  // blur radius in pixels -> glow, oldest first
};

}  // namespace

void Filters::greyscale(QGraphicsItem* item) {
  if (item) item->setGraphicsEffect(new GreyEffect);
}

void Filters::glow(QGraphicsItem* item, const QColor& colour, qreal blurX, qreal blurY, qreal opacity) {
  if (!item) return;
  auto* e = dynamic_cast<GlowEffect*>(item->graphicsEffect());
  if (!e) {
    e = new GlowEffect(item);
    item->setGraphicsEffect(e);
  }
  e->set(colour, std::clamp<qreal>((blurX + blurY) / 2, 0, 255) / 2.5, std::clamp<qreal>(opacity, 0, 1));
}

void Filters::clear(QGraphicsItem* item) {
  if (item) item->setGraphicsEffect(nullptr);
}

bool Filters::hasGrey(QGraphicsItem* item) { return item && dynamic_cast<GreyEffect*>(item->graphicsEffect()); }

bool Filters::hasGlow(QGraphicsItem* item) { return item && dynamic_cast<GlowEffect*>(item->graphicsEffect()); }

}  // namespace platform
