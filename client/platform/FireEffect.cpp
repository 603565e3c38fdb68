#include "FireEffect.h"

#include <QPainter>
#include <QRadialGradient>

namespace platform {

FireEffect::FireEffect(const QSizeF& size, quint32 seed) : state_(seed ? seed : 7) {
  setSize(size);
  setPointerTransparent(true);
}

qreal FireEffect::rand01() {
  state_ = state_ * 1664525u + 1013904223u;
  return (state_ >> 8) / double(1 << 24);
}

void FireEffect::advanceFlames() {
  const QSizeF s = ownSize();
  for (int i = 0; i < 14; ++i) {
    // Flames rise from the bottom edge and along the sides of the box.
    const qreal edge = rand01();
    QPointF start =
        edge < 0.7 ? QPointF(rand01() * s.width(), s.height() * 0.85)
                   : QPointF(edge < 0.85 ? s.width() * 0.05 : s.width() * 0.95, s.height() * (0.3 + 0.6 * rand01()));
    sparks_.push_back({start, QPointF((rand01() - 0.5) * 3, -3 - rand01() * 5), 1.0, 18 + rand01() * 30});
  }
  for (auto& sp : sparks_) {
    sp.pos += sp.vel;
    sp.vel.rx() += (rand01() - 0.5) * 0.8;
    sp.life -= 0.035;
    sp.size *= 0.985;
  }
  std::erase_if(sparks_, [](const Spark& s) { return s.life <= 0; });
  update();
}

void FireEffect::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->setRenderHint(QPainter::Antialiasing);
  p->setCompositionMode(QPainter::CompositionMode_Plus);
  p->setPen(Qt::NoPen);
  for (const auto& sp : sparks_) {
    QRadialGradient g(sp.pos, sp.size);
    QColor core = QColor::fromHsvF(0.02 + 0.12 * sp.life, 1.0, 1.0, 0.55 * sp.life);
    QColor edge = core;
    edge.setAlpha(0);
    g.setColorAt(0, core);
    g.setColorAt(1, edge);
    p->setBrush(g);
    p->drawEllipse(sp.pos, sp.size, sp.size);
  }
}

}  // namespace platform
