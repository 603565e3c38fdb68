#include "Art.h"

#include "ArtKit.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace art {

namespace {

const kit::Registry& registry() {
  static const kit::Registry r = [] {
    kit::Registry reg;
    kit::addStatPictures(reg);
    kit::addOverlays(reg);
    kit::addFrames(reg);
    kit::addControls(reg);
    kit::addIcons(reg);
    kit::addEmblems(reg);
    kit::addWorldMap(reg);
    return reg;
  }();
  return r;
}

// A plain framed plate for names no family knows, so a missing picture is still drawn in style.
void paintNeutral(QPainter& p, const QRectF& r) {
  const qreal radius = std::min(r.width(), r.height()) * 0.12;
  kit::inkPlate(p, r.adjusted(1, 1, -1, -1), radius);
  kit::goldBorder(p, r.adjusted(1, 1, -1, -1), radius, 2);
}

QPixmap render(const QString& name, const QSizeF& size) {
  const QSize px(std::max(1, int(std::ceil(size.width()))), std::max(1, int(std::ceil(size.height()))));
  QPixmap pm(px);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const auto it = registry().find(name);
  if (it == registry().end()) {
    paintNeutral(p, QRectF(QPointF(0, 0), size));
  } else if (it->second.fluid) {
    it->second.paint(p, QRectF(QPointF(0, 0), size));
  } else {
    const QSizeF n = it->second.natural;
    p.scale(size.width() / n.width(), size.height() / n.height());
    it->second.paint(p, QRectF(QPointF(0, 0), n));
  }
  p.end();
  return pm;
}

}  // namespace

QString copperFamily() {
  // Linux Libertine: a book serif whose every style covers French and whose figures are
  // lining by default (Qt 6.4 cannot ask a face for them), so 1 never reads as I.
  static const QString family = [] {
    const QString dir = QStringLiteral("/usr/share/fonts/opentype/linux-libertine/");
    const int id = QFontDatabase::addApplicationFont(dir + "LinLibertine_R.otf");
    if (id >= 0) {
      for (const char* style : {"LinLibertine_RB.otf", "LinLibertine_RI.otf", "LinLibertine_RBI.otf"})
        QFontDatabase::addApplicationFont(dir + style);
      const QStringList fams = QFontDatabase::applicationFontFamilies(id);
      if (!fams.isEmpty()) return fams.first();
    }
    return QStringLiteral("DejaVu Serif");
  }();
  return family;
}

QFont copper(int pixelSize, bool bold) {
  QFont f(copperFamily());
  f.setPixelSize(std::max(1, pixelSize));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

bool hasPicture(const QString& name) { return registry().count(name) > 0; }

QSizeF naturalSize(const QString& name) {
  const auto it = registry().find(name);
  return it == registry().end() ? QSizeF(100, 100) : it->second.natural;
}

QPixmap picture(const QString& name, QSizeF size) {
  if (size.isEmpty()) size = naturalSize(name);
  // Card overlays and gears are asked for again and again: keep what was drawn.
  static QHash<QString, QPixmap> cache;
  const QString key =
      name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  QPixmap pm = render(name, size);
  if (cache.size() > 400) cache.clear();
  cache.insert(key, pm);
  return pm;
}

}  // namespace art
