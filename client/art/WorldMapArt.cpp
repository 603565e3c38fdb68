// The world map picture: an old map of islands, forests and mountains, drawn from a fixed seed.
#include "Art.h"
#include "ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <random>

namespace art::kit {

namespace {

QPainterPath island(std::mt19937& rng, const QPointF& c, qreal radius) {
  std::uniform_real_distribution<qreal> wobble(0.72, 1.2);
  const int n = 22;
  std::vector<QPointF> pts;
  for (int i = 0; i < n; ++i) {
    const qreal a = 2 * M_PI * i / n;
    const qreal rad = radius * wobble(rng);
    pts.emplace_back(c.x() + rad * std::cos(a), c.y() + rad * 0.8 * std::sin(a));
  }
  QPainterPath path;
  path.moveTo((pts[n - 1] + pts[0]) / 2);
  for (int i = 0; i < n; ++i) path.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
  path.closeSubpath();
  return path;
}

void mountain(QPainter& p, const QPointF& base, qreal size) {
  QPainterPath m;
  m.moveTo(base + QPointF(-size, 0));
  m.lineTo(base + QPointF(0, -size * 1.3));
  m.lineTo(base + QPointF(size, 0));
  m.closeSubpath();
  outlined(p, m, QColor(0xb0, 0x98, 0x70), QColor(0x4a, 0x36, 0x1c), 1.5);
  QPainterPath snow;
  snow.moveTo(base + QPointF(-size * 0.3, -size * 0.9));
  snow.lineTo(base + QPointF(0, -size * 1.3));
  snow.lineTo(base + QPointF(size * 0.3, -size * 0.9));
  snow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfa, 0xf8, 0xf0));
  p.drawPath(snow);
}

void tree(QPainter& p, const QPointF& at, qreal size) {
  p.setPen(QPen(QColor(0x1c, 0x30, 0x10), 1.2));
  p.setBrush(QColor(0x4a, 0x7a, 0x30));
  p.drawEllipse(at, size, size * 1.1);
}

void compass(QPainter& p, const QPointF& c, qreal size) {
  p.setPen(QPen(QColor(0x4a, 0x36, 0x1c), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, size * 0.8, size * 0.8);
  outlined(p, star(c, size, size * 0.22, 4), QColor(0xc8, 0x2a, 0x2a), QColor(0x4a, 0x36, 0x1c), 1.5);
  centredText(p, QRectF(c.x() - 20, c.y() - size - 34, 40, 30), QStringLiteral("N"), 26, QColor(0x4a, 0x36, 0x1c),
              true);
}

void worldMap(QPainter& p, const QRectF& r) {
  std::mt19937 rng(1187);
  QRadialGradient sea(r.center(), r.width() * 0.75);
  sea.setColorAt(0, QColor(0x6c, 0x9c, 0xb0));
  sea.setColorAt(1, QColor(0x2c, 0x50, 0x6a));
  p.fillRect(r, sea);
  // Wave marks.
  std::uniform_real_distribution<qreal> ux(0, r.width()), uy(0, r.height());
  p.setPen(QPen(QColor(255, 255, 255, 50), 1.5));
  for (int i = 0; i < 160; ++i) {
    const QPointF a(ux(rng), uy(rng));
    p.drawArc(QRectF(a, QSizeF(18, 8)), 0, 180 * 16);
  }
  struct Land {
    QPointF c;
    qreal r;
  };
  const Land lands[] = {{{300, 320}, 230}, {{700, 280}, 190}, {{520, 700}, 260}, {{860, 760}, 110}, {{130, 780}, 90}};
  QPainterPath all;
  for (const Land& l : lands) all = all.united(island(rng, l.c, l.r));
  // Shallows, then the land with a darker shore.
  p.setPen(QPen(QColor(0xa8, 0xd0, 0xd8, 120), 26));
  p.setBrush(Qt::NoBrush);
  p.drawPath(all);
  QRadialGradient land(r.center(), r.width() * 0.6);
  land.setColorAt(0, QColor(0xe8, 0xd8, 0xa8));
  land.setColorAt(1, QColor(0xc8, 0xb0, 0x78));
  outlined(p, all, land, QColor(0x5a, 0x42, 0x22), 3);
  p.save();
  p.setClipPath(all);
  std::uniform_real_distribution<qreal> jitter(-1, 1);
  // Forests.
  const QPointF forests[] = {{250, 250}, {650, 320}, {470, 720}, {600, 650}, {330, 400}};
  for (const QPointF& f : forests)
    for (int i = 0; i < 26; ++i) tree(p, f + QPointF(jitter(rng) * 70, jitter(rng) * 45), 9);
  // Mountain chains.
  const QPointF ranges[] = {{380, 250}, {760, 240}, {560, 780}};
  for (const QPointF& m : ranges)
    for (int i = 0; i < 6; ++i) mountain(p, m + QPointF(i * 26 - 70, jitter(rng) * 14), 22 + jitter(rng) * 5);
  // A river.
  p.setPen(QPen(QColor(0x4c, 0x80, 0xa8), 5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath river;
  river.moveTo(420, 230);
  river.cubicTo(380, 330, 300, 380, 240, 500);
  p.drawPath(river);
  p.restore();
  compass(p, QPointF(880, 120), 60);
  // An aged border.
  vignette(p, r, 0.5);
  goldBorder(p, r.adjusted(4, 4, -4, -4), 6, 5);
}

}  // namespace

void addWorldMap(Registry& r) { r["worldmap"] = PictureArt{QSizeF(1000, 1000), worldMap, false}; }

}  // namespace art::kit
