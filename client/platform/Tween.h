#pragma once
// Property tweens: a duration, linear or quadratic ease-out, an optional
// quadratic Bezier control point for x/y, and a completion action.
#include <QObject>
#include <QPointF>
#include <QVariantAnimation>
#include <functional>
#include <vector>

namespace platform {

enum class Ease { Linear, QuadOut };

struct TweenProp {
  const char* name;  // "x", "y", "opacity", "scaleX", "scaleY", "verticalScrollPosition"
  qreal to;
};

class Tween {
 public:
  // Moves each property from its current value to `to` over ms (scaled by the time scale).
  // The tween dies with its target; `done` runs only when it finishes.
  static QVariantAnimation* to(QObject* target, std::vector<TweenProp> props, int ms, Ease ease,
                               std::function<void()> done = {});
  // Moves x,y along the quadratic curve from the current position through the
  // control point's pull to `end`; `props` run alongside.
  static QVariantAnimation* bezier(QObject* target, QPointF control, QPointF end, int ms, Ease ease,
                                   std::vector<TweenProp> props = {}, std::function<void()> done = {});
  static int running();  // tweens alive now (tests)
};

}  // namespace platform
