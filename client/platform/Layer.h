#pragma once
// Composition in a layer: a container whose children are composed together
// before the result is shown, so that an erasing child cuts through the
// siblings drawn under it and leaves what lies below the layer untouched.
#include "DisplayObject.h"

namespace platform {

class LayerGroup : public DisplayObject {
  Q_OBJECT
 public:
  explicit LayerGroup(const QString& name = {}, QGraphicsItem* parent = nullptr);
};

// A rectangle or an ellipse drawn in erase mode: inside a LayerGroup it makes
// its siblings transparent where it lies. It takes no pointer: presses go to
// whatever lies under it in the layer.
class EraseShape : public DisplayObject {
  Q_OBJECT
 public:
  enum class Form { Rectangle, Ellipse };
  EraseShape(const QSizeF& size, Form form, const QString& name = {}, QGraphicsItem* parent = nullptr);
  Form form() const { return form_; }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  Form form_;
};

// Keeps `follower` visible exactly while `leader` is and `cover`, when given, is not; from now on,
// until the follower goes.
void followShown(DisplayObject* follower, DisplayObject* leader, DisplayObject* cover = nullptr);

}  // namespace platform
