#pragma once
// A full screen and the drawn panels on it.
#include "DisplayObject.h"

namespace platform {

// A full screen: draws its background style and holds the named controls.
class Screen : public DisplayObject {
  Q_OBJECT
 public:
  Screen(const QString& name, const QSizeF& size, const QString& background);
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  QString background_;
};

// A drawn panel (parchment, ink) that swallows presses so what lies below stays untouched.
class Panel : public DisplayObject {
  Q_OBJECT
 public:
  Panel(const QString& name, const QSizeF& size, const QString& style, const QString& label = {});
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  QString style_, label_;
};

}  // namespace platform
