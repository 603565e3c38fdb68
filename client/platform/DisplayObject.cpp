/*
 * Builds a named display tree on Qt's graphics items and turns Qt's mouse events into pointer
 * handlers. A press finds the object under the pointer, remembers it and runs press handlers from
 * there up through the parents. The release runs first on the object holding the pointer and then,
 * if it ends over that object, bubbles a click from the remembered target. Child order is read
 * from Qt's stacking order, so there is no second list to keep in step. Handlers may delete
 * objects, so code that touches members after running them must first check that the object is
 * still alive.
 */
#include "DisplayObject.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace platform {

namespace {
// Shared by all objects, so a handle is not reused by another one. Handles rise, and handlers_ is
// sorted by them, so handlers run in the order they were added.
int nextHandle = 1;
}

DisplayObject::DisplayObject(const QString& name, QGraphicsItem* parent) : QGraphicsObject(parent), name_(name) {
  setAcceptedMouseButtons(Qt::NoButton);
}

DisplayObject::~DisplayObject() = default;

QList<DisplayObject*> DisplayObject::children() const {
  QList<DisplayObject*> out;
  QList<QGraphicsItem*> items = childItems();
  // childItems() is sorted by stacking order (z, then insertion).
  for (QGraphicsItem* it : items)
    if (auto* d = dynamic_cast<DisplayObject*>(it)) out.append(d);
  return out;
}

DisplayObject* DisplayObject::child(const QString& name) const {
  const QList<DisplayObject*> direct = children();
  for (DisplayObject* c : direct)
    if (c->name_ == name) return c;
  // Each child's whole subtree is searched before the next child's, so a deep match under the
  // first child wins over a shallower one under the second.
  for (DisplayObject* c : direct)
    if (DisplayObject* found = c->child(name)) return found;
  return nullptr;
}

DisplayObject* DisplayObject::parentObject() const { return dynamic_cast<DisplayObject*>(parentItem()); }

void DisplayObject::addChild(DisplayObject* child) {
  if (!child || child == this) return;
  // Re-parenting inserts the item last among its siblings, i.e. on top.
  child->setParentItem(nullptr);
  // The detach just before matters when this object is already the parent: Qt ignores setting the
  // same parent again, and the child would keep its old place.
  child->setParentItem(this);
}

void DisplayObject::addChildAt(DisplayObject* child, int index) {
  addChild(child);
  setChildIndex(child, index);
}

void DisplayObject::removeChild(DisplayObject* child) {
  if (!child || child->parentItem() != this) return;
  // An item without a parent stays in its scene as a top-level item, so the scene is noted before
  // the detach and told to let go afterwards.
  QGraphicsScene* s = child->scene();
  child->setParentItem(nullptr);
  if (s) s->removeItem(child);
}

bool DisplayObject::hasChild(const DisplayObject* child) const { return child && child->parentItem() == this; }

int DisplayObject::childIndex(const DisplayObject* child) const {
  return children().indexOf(const_cast<DisplayObject*>(child));
}

void DisplayObject::setChildIndex(DisplayObject* child, int index) {
  QList<DisplayObject*> list = children();
  int from = list.indexOf(child);
  if (from < 0) return;
  index = std::clamp(index, 0, int(list.size()) - 1);
  // With A B C D, moving A to index 2 gives B C A D; the loop then puts A below D, C below A and B
  // below C.
  list.move(from, index);
  // Rebuild stacking: stackBefore moves an item just below a sibling.
  for (int i = list.size() - 2; i >= 0; --i) list[i]->stackBefore(list[i + 1]);
}

void DisplayObject::bringToFront() {
  if (DisplayObject* p = parentObject()) p->setChildIndex(this, p->numChildren() - 1);
}

void DisplayObject::removeAllChildren() {
  const QList<DisplayObject*> list = children();
  for (DisplayObject* c : list) {
    removeChild(c);
    // Deletion waits for the event loop, so a child's own handler can empty the parent it sits in.
    c->deleteLater();
  }
}

void DisplayObject::setSize(const QSizeF& size) {
  // Must come before the size changes, because the scene still has the object filed under its old
  // bounds. An invalid size returns the object to being measured by its children.
  prepareGeometryChange();
  explicitSize_ = size;
  update();
}

// The present height becomes explicit too, even if it was measured from the children until now.
void DisplayObject::setWidth(qreal w) { setSize(QSizeF(w, ownSize().height())); }

QSizeF DisplayObject::ownSize() const {
  if (explicitSize_.isValid()) return explicitSize_;
  QRectF r = childrenBoundingRect();
  // Measured from the origin, not from the leftmost child: a child 50 wide at x = 10 gives 60, and
  // parts left of or above the origin add nothing.
  return QSizeF(std::max<qreal>(0, r.right()), std::max<qreal>(0, r.bottom()));
}

qreal DisplayObject::width() const { return ownSize().width() * sx_; }
qreal DisplayObject::height() const { return ownSize().height() * sy_; }

void DisplayObject::setScaleX(qreal s) {
  sx_ = s;
  applyTransform();
}
void DisplayObject::setScaleY(qreal s) {
  sy_ = s;
  applyTransform();
}
void DisplayObject::setScaleXY(qreal sx, qreal sy) {
  sx_ = sx;
  sy_ = sy;
  applyTransform();
}
void DisplayObject::applyTransform() { setTransform(QTransform::fromScale(sx_, sy_)); }

bool DisplayObject::isShown() const {
  // An object taken out of the stage can still count itself visible, hence the scene test.
  if (!scene()) return false;
  for (const QGraphicsItem* it = this; it; it = it->parentItem())
    if (!it->isVisible()) return false;
  return true;
}

QPointF DisplayObject::stageCentre() const {
  return mapToScene(QPointF(ownSize().width() / 2, ownSize().height() / 2));
}

void DisplayObject::setBitmapCached(bool cached) {
  setCacheMode(cached ? QGraphicsItem::DeviceCoordinateCache : QGraphicsItem::NoCache);
}

void DisplayObject::drawing() {
  // The first call only sets drawnOnce_, the second switches the cache on, and later calls leave
  // here.
  if (!cacheOnRedraw_ || cacheMode() != QGraphicsItem::NoCache) return;
  if (!drawnOnce_) {
    drawnOnce_ = true;
    return;
  }
  // Drawn directly this time; the switch itself repaints nothing.
  cacheOnRedraw_ = false;
  setBitmapCached(true);
}

QRectF DisplayObject::boundingRect() const {
  if (explicitSize_.isValid()) return QRectF(QPointF(0, 0), explicitSize_);
  // Empty even when ownSize() measures children, so such a container offers the pointer no area of
  // its own.
  return QRectF();
}

int DisplayObject::addHandler(Pointer kind, PointerHandler h) {
  const int id = nextHandle++;
  handlers_[id] = {kind, std::move(h)};
  // Presses and clicks need the pointer; moves and releases come with the press.
  if (kind == Pointer::Press || kind == Pointer::Click) setAcceptedMouseButtons(Qt::LeftButton);
  return id;
}
// An unknown handle is ignored. Accepted mouse buttons stay as they are when handlers go.
void DisplayObject::removeHandler(int handle) { handlers_.erase(handle); }
void DisplayObject::clearHandlers(Pointer kind) {
  std::erase_if(handlers_, [kind](const auto& e) { return e.second.kind == kind; });
}
void DisplayObject::clearAllHandlers() { handlers_.clear(); }
bool DisplayObject::hasHandlers(Pointer kind) const {
  for (const auto& [id, e] : handlers_)
    if (e.kind == kind) return true;
  return false;
}

void DisplayObject::setPointerTransparent(bool transparent) {
  setAcceptedMouseButtons(transparent ? Qt::NoButton : Qt::LeftButton);
  // Data slot 0 is taken by this flag, which deepestAt() reads to skip the object.
  setData(0, transparent);
}

// A handler may delete objects, add or remove handlers: the handlers of the
// moment are run one by one while their object is alive.
bool DisplayObject::run(Pointer kind, const PointerEvent& event) {
  // Works on a copy, so a handler added meanwhile waits for the next event and one removed
  // meanwhile still runs in this round.
  std::vector<PointerHandler> fns;
  for (const auto& [id, entry] : handlers_)
    if (entry.kind == kind) fns.push_back(entry.fn);
  QPointer<DisplayObject> self(this);
  for (auto& fn : fns) {
    if (!self) return false;
    // Each handler gets a fresh copy, so changes it makes to the event do not reach the next one.
    PointerEvent pe = event;
    fn(pe);
  }
  return !self.isNull();
}

// Runs the handlers of `kind` on the target and then on each parent, like a
// bubbling pointer event.
void DisplayObject::bubble(Pointer kind, QGraphicsSceneMouseEvent* e, DisplayObject* target) {
  // The path is fixed before any handler runs, so re-parenting does not alter it. The pointers
  // turn null when an object dies, which ends the bubbling.
  QList<QPointer<DisplayObject>> chain;
  for (DisplayObject* o = target; o; o = o->parentObject()) chain.append(o);
  PointerEvent pe;
  pe.stagePos = e->scenePos();
  pe.target = target;
  pe.localPos = target ? target->mapFromScene(e->scenePos()) : e->pos();
  for (const QPointer<DisplayObject>& o : chain) {
    if (!o) return;
    pe.currentTarget = o;
    if (!o->run(kind, pe)) return;
  }
}

// The deepest display object under the pointer inside this one.
static DisplayObject* deepestAt(DisplayObject* self, const QPointF& scenePos) {
  if (!self->scene()) return self;
  // The scene lists topmost items first, so the first hit that has `self` among its ancestors, or
  // is `self`, is the one the user sees.
  const QList<QGraphicsItem*> items = self->scene()->items(scenePos);
  for (QGraphicsItem* it : items) {
    auto* d = dynamic_cast<DisplayObject*>(it);
    if (!d || !d->isVisible() || d->data(0).toBool()) continue;
    for (QGraphicsItem* p = it; p; p = p->parentItem())
      if (p == self) return d;
  }
  return self;
}

void DisplayObject::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  // Accepting makes this object hold the pointer, which is what brings the moves and the release
  // here.
  e->accept();
  DisplayObject* target = deepestAt(this, e->scenePos());
  pressTarget_ = target;
  // The pressed look belongs to this object, not to the target, and changes before the handlers
  // because they may delete it.
  pressedChanged(true);
  bubble(Pointer::Press, e, target);
}

// Moves and releases go to the object that holds the pointer, not to its parents.
static PointerEvent onSelf(DisplayObject* self, QGraphicsSceneMouseEvent* e) {
  PointerEvent pe;
  pe.stagePos = e->scenePos();
  pe.localPos = e->pos();
  pe.target = pe.currentTarget = self;
  return pe;
}

void DisplayObject::mouseMoveEvent(QGraphicsSceneMouseEvent* e) { run(Pointer::Move, onSelf(this, e)); }

void DisplayObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
  pressedChanged(false);
  // A release handler may have deleted this object, and pressTarget_ would be gone with it.
  if (!run(Pointer::Release, onSelf(this, e))) return;
  // A click is a press and a release over the same object.
  DisplayObject* target = pressTarget_;
  // The target is null if it was deleted since the press, and a release handler may have hidden
  // this object. Children count as part of the area: with an own width of 100 and a child reaching
  // to 130, a release at 120 still clicks.
  if (target && isShown() && boundingRect().united(childrenBoundingRect()).contains(e->pos()))
    bubble(Pointer::Click, e, target);
}

bool DisplayObject::sceneEvent(QEvent* e) {
  // Qt also sends this after an ordinary release, so pressedChanged(false) can come twice and
  // overrides must bear that.
  if (e->type() == QEvent::UngrabMouse) pressedChanged(false);
  return QGraphicsObject::sceneEvent(e);
}

}  // namespace platform
