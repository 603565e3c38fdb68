#pragma once
// A full screen and the drawn panels on it.
#include "DisplayObject.h"

namespace platform {

// Something painted over the stage's whole visible area (a screen's background, a backdrop
// panel), whatever the window's proportions: the stage tells it when that area changes.
class Backdrop {
 public:
  virtual ~Backdrop() = default;
  virtual void visibleAreaChanged() = 0;
};

// A full screen: draws its background style over the whole visible area and holds the named controls.
class Screen : public DisplayObject, public Backdrop {
  Q_OBJECT
 public:
  Screen(const QString& name, const QSizeF& size, const QString& background);
  QRectF boundingRect() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;
  void visibleAreaChanged() override;

 private:
  QString background_;
};

// A drawn panel (parchment, ink) that swallows presses so what lies below stays untouched. A
// "bg:<style>" panel is a screen's backdrop: like a background, it covers the whole visible area.
class Panel : public DisplayObject, public Backdrop {
  Q_OBJECT
 public:
  Panel(const QString& name, const QSizeF& size, const QString& style, const QString& label = {});
  QRectF boundingRect() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;
  void visibleAreaChanged() override;

 private:
  bool backdrop() const { return style_.startsWith(QLatin1String("bg:")); }
  QString style_, label_;
};

}  // namespace platform
