#pragma once
// A display object: a named node of the display tree with press, click, move and
// release handlers that can be attached and detached one by one.
#include <QGraphicsObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

namespace platform {

class DisplayObject;

struct PointerEvent {
  QPointF stagePos;                        // in stage (scene) coordinates
  QPointF localPos;                        // in the coordinates of the object under the pointer
  DisplayObject* target = nullptr;         // the object under the pointer
  DisplayObject* currentTarget = nullptr;  // the object whose handler runs
};

using PointerHandler = std::function<void(PointerEvent&)>;

class DisplayObject : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX)
  Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY)
 public:
  explicit DisplayObject(const QString& name = {}, QGraphicsItem* parent = nullptr);
  ~DisplayObject() override;

  QString name() const { return name_; }
  void setName(const QString& name) { name_ = name; }

  // Direct children in drawing order (first drawn first).
  QList<DisplayObject*> children() const;
  int numChildren() const { return children().size(); }
  // The first child with that name; searches the whole subtree, nearest first.
  DisplayObject* child(const QString& name) const;
  template <class T>
  T* childAs(const QString& name) const {
    return dynamic_cast<T*>(child(name));
  }
  // Adds on top of the drawing order (re-parents when it had another parent).
  void addChild(DisplayObject* child);
  void addChildAt(DisplayObject* child, int index);
  // Takes the child out of this object; the caller owns it afterwards (or deletes it).
  void removeChild(DisplayObject* child);
  bool hasChild(const DisplayObject* child) const;
  int childIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  void bringToFront();  // last in its parent's drawing order
  // Deletes every child.
  void removeAllChildren();
  DisplayObject* parentObject() const;

  // Explicit size; when unset, the bounds of the children.
  void setSize(const QSizeF& size);
  bool hasExplicitSize() const { return explicitSize_.isValid(); }
  qreal width() const;  // in the parent's units (includes this object's scale)
  qreal height() const;
  QSizeF ownSize() const;  // unscaled
  void setWidth(qreal w);  // changes the explicit size

  qreal scaleX() const { return sx_; }
  qreal scaleY() const { return sy_; }
  void setScaleX(qreal s);
  void setScaleY(qreal s);
  void setScaleXY(qreal sx, qreal sy);

  // Visible together with every parent up to the stage.
  bool isShown() const;
  // Centre in stage coordinates.
  QPointF stageCentre() const;
  QPointF stagePos() const { return scenePos(); }

  void setBitmapCached(bool cached);
  // Drawn as a device bitmap from its second drawing on: most of a screen is
  // drawn once and never again, and drawing into a bitmap costs a first frame an
  // extra copy (starts and screen changes wait for those); what is drawn again
  // (under an animation, a pulse, a moving card) is then copied, not redrawn.
  void setBitmapCachedOnRedraw(bool on = true) { cacheOnRedraw_ = on; }

  // Pointer handlers. Press = pointer down; click = press and release over the
  // same object; move and release while this object holds the pointer. Press
  // and click handlers run on the object under the pointer, then on each parent.
  enum class Pointer { Press, Click, Move, Release };
  // Returns a handle for removal.
  int addHandler(Pointer kind, PointerHandler h);
  int addPressHandler(PointerHandler h) { return addHandler(Pointer::Press, std::move(h)); }
  int addClickHandler(PointerHandler h) { return addHandler(Pointer::Click, std::move(h)); }
  int addMoveHandler(PointerHandler h) { return addHandler(Pointer::Move, std::move(h)); }
  int addReleaseHandler(PointerHandler h) { return addHandler(Pointer::Release, std::move(h)); }
  void removeHandler(int handle);
  void clearHandlers(Pointer kind);
  void clearPressHandlers() { clearHandlers(Pointer::Press); }
  void clearClickHandlers() { clearHandlers(Pointer::Click); }
  void clearAllHandlers();
  bool hasHandlers(Pointer kind) const;
  bool hasPressHandlers() const { return hasHandlers(Pointer::Press); }
  // Let presses fall through to what lies below (the object and its subtree).
  void setPointerTransparent(bool transparent);

  QRectF boundingRect() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  // The paint() of an object that may be cached on redraw calls this first.
  void drawing();
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
  // A press whose object is hidden before the release (a menu button that leaves the menu) gets no release.
  bool sceneEvent(QEvent* e) override;
  // Pressed look for buttons.
  virtual void pressedChanged(bool) {}

 private:
  struct Entry {
    Pointer kind;
    PointerHandler fn;
  };
  void applyTransform();
  // Runs this object's handlers of one kind; false when a handler deleted the object.
  bool run(Pointer kind, const PointerEvent& event);
  void bubble(Pointer kind, QGraphicsSceneMouseEvent* e, DisplayObject* target);

  QString name_;
  QSizeF explicitSize_;
  qreal sx_ = 1, sy_ = 1;
  std::map<int, Entry> handlers_;
  QPointer<DisplayObject> pressTarget_;
  bool cacheOnRedraw_ = false;
  bool drawnOnce_ = false;
};

}  // namespace platform
