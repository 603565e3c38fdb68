/*
 * Animates QObject properties by running a 0 to 1 progress value and setting each property from
 * it. Both public methods record the start values, wrap the interpolation in a step function and
 * pass it to make, which owns the timing, the completion and the count of live tweens.
 */
#include "Tween.h"

#include "Timers.h"

#include <QEasingCurve>

namespace platform {

namespace {
// Drops when an animation is destroyed, not when it finishes, so a finished tween counts until its
// deferred deletion.
int alive = 0;

struct Start {
  const char* name;
  qreal from, to;
};

QVariantAnimation* make(QObject* target, int ms, Ease ease, std::function<void(qreal)> step,
                        std::function<void()> done) {
  // The target is the parent, so deleting it deletes the animation too and step never touches a
  // dead target.
  auto* anim = new QVariantAnimation(target);
  ++alive;
  QObject::connect(anim, &QObject::destroyed, [] { --alive; });
  anim->setStartValue(0.0);
  anim->setEndValue(1.0);
  anim->setDuration(std::max(1, Timers::scaled(ms)));
  anim->setEasingCurve(ease == Ease::QuadOut ? QEasingCurve::OutQuad : QEasingCurve::Linear);
  QObject::connect(anim, &QVariantAnimation::valueChanged, [step](const QVariant& v) { step(v.toReal()); });
  QObject::connect(anim, &QVariantAnimation::finished, [anim, step, done] {
    // Sets the exact end values before done runs. Deletion is deferred because the animation is
    // still emitting its signal.
    step(1.0);
    anim->deleteLater();
    if (done) done();
  });
  anim->start();
  return anim;
}
}  // namespace

QVariantAnimation* Tween::to(QObject* target, std::vector<TweenProp> props, int ms, Ease ease,
                             std::function<void()> done) {
  if (!target) return nullptr;
  std::vector<Start> starts;
  // Start values are read once, here. The name pointer is kept as it is, so the string must
  // outlive the tween, as a literal does.
  for (const auto& p : props) starts.push_back({p.name, target->property(p.name).toReal(), p.to});
  return make(
      target, ms, ease,
      [target, starts](qreal t) {
        for (const auto& s : starts) target->setProperty(s.name, s.from + (s.to - s.from) * t);
      },
      std::move(done));
}

QVariantAnimation* Tween::bezier(QObject* target, QPointF control, QPointF end, int ms, Ease ease,
                                 std::vector<TweenProp> props, std::function<void()> done) {
  if (!target) return nullptr;
  const QPointF start(target->property("x").toReal(), target->property("y").toReal());
  std::vector<Start> starts;
  for (const auto& p : props) starts.push_back({p.name, target->property(p.name).toReal(), p.to});
  return make(
      target, ms, ease,
      [=](qreal t) {
        const qreal u = 1 - t;
        // The curve bends towards the control point without reaching it: from (0, 0) by (100, 200)
        // to (200, 0), t = 0.5 gives (100, 100).
        const QPointF pt = u * u * start + 2 * u * t * control + t * t * end;
        target->setProperty("x", pt.x());
        target->setProperty("y", pt.y());
        for (const auto& s : starts) target->setProperty(s.name, s.from + (s.to - s.from) * t);
      },
      std::move(done));
}

int Tween::running() { return alive; }

}  // namespace platform
