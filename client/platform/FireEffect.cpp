/*
 * Simulates flames as a list of short-lived sparks. advanceFlames() adds 16 sparks per call, then
 * moves, fades and prunes the whole list and asks for a repaint. paint() only reads the list, so
 * the speed depends on how often advanceFlames() is called. The random numbers come from state_
 * alone, so a run repeats for the same seed, size and core.
 */
#include "FireEffect.h"

#include <QPainter>
#include <QRadialGradient>

namespace platform {

FireEffect::FireEffect(const QSizeF& size, quint32 seed) : state_(seed ? seed : 7) {
  setSize(size);
  setPointerTransparent(true);
  core_ = QRectF(size.width() / 3, size.height() / 3, size.width() / 3, size.height() / 3);
}

void FireEffect::setCore(const QRectF& core) { core_ = core; }

qreal FireEffect::rand01() {
  state_ = state_ * 1664525u + 1013904223u;
  // Dropping the low 8 bits leaves 24, so the result runs from 0 to just under 1.
  return (state_ >> 8) / double(1 << 24);
}

void FireEffect::advanceFlames() {
  const QRectF box(QPointF(0, 0), ownSize());
  const QRectF c = core_ & box;
  for (int i = 0; i < 16; ++i) {
    // Most flames rise from under the core; the rest climb its two ends.
    const qreal edge = rand01();
    const QPointF start = edge < 0.7
                              ? QPointF(c.left() + rand01() * c.width(), c.bottom() + 6 - rand01() * 14)
                              : QPointF(edge < 0.85 ? c.left() - 6 + rand01() * 16 : c.right() + 6 - rand01() * 16,
                                        c.top() + c.height() * (0.2 + 0.8 * rand01()));
    sparks_.push_back({start, QPointF((rand01() - 0.5) * 2.4, -2.5 - rand01() * 3.5), 1.0, 10 + rand01() * 18});
  }
  for (auto& sp : sparks_) {
    sp.pos += sp.vel;
    sp.vel.rx() += (rand01() - 0.5) * 0.6;
    // A life of 1.0 has 0.01 left after 22 steps and ends on the 23rd, so at most 352 sparks
    // outlast a call.
    sp.life -= 0.045;
    sp.size *= 0.975;
  }
  std::erase_if(sparks_, [&box](const Spark& s) { return s.life <= 0 || !box.contains(s.pos); });
  update();
}

void FireEffect::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->setRenderHint(QPainter::Antialiasing);
  p->setCompositionMode(QPainter::CompositionMode_Plus);
  p->setPen(Qt::NoPen);
  for (const auto& sp : sparks_) {
    QRadialGradient g(sp.pos, sp.size);
    // Hue goes from yellow (0.14) at full life to red (0.02) as the spark fades out.
    QColor core = QColor::fromHsvF(0.02 + 0.12 * sp.life, 1.0, 1.0, 0.7 * sp.life);
    QColor edge = core;
    edge.setAlpha(0);
    g.setColorAt(0, core);
    g.setColorAt(1, edge);
    p->setBrush(g);
    p->drawEllipse(sp.pos, sp.size, sp.size);
  }
}

}  // namespace platform
