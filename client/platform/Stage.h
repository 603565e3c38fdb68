#pragma once
// The stage: one scene in landscape stage pixels, shown whole in one window, scaled
// with its proportions kept and centred; what the window shows around it (the visible
// area) is filled by the screens' backgrounds, never left as a border.
#include "DisplayObject.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <functional>
#include <map>
#include <memory>

class QGraphicsScene;
class QGraphicsView;

namespace platform {

class Look;

class Stage : public QObject {
  Q_OBJECT
 public:
  // Everything on the stage is drawn with `look` (plain drawing when none).
  explicit Stage(const QSize& stageSize, const Look* look = nullptr, QObject* parent = nullptr);
  ~Stage() override;

  QSize size() const { return size_; }
  const Look& look() const { return look_; }
  QGraphicsScene* scene() const;
  QGraphicsView* view() const;
  DisplayObject* root() const { return root_; }     // the screens live here
  DisplayObject* topLayer() const { return top_; }  // above every screen

  // The screen the stage is shown on (the window's size): on a desktop it is fitted to the
  // monitor, keeping its proportions; offscreen it is used as it is. The stage's size by default.
  void setScreen(const QSize& screen);
  // The part of the stage plane the window shows, in stage pixels: the whole stage, centred,
  // and the bands the window's other proportions add around it.
  QRectF visibleArea() const { return visible_; }
  static QRectF visibleArea(const QSizeF& stage, const QSizeF& screen);

  // Opens the window.
  void show();
  // A real pointer press and release at a stage position, through the view.
  void pressAt(const QPointF& stagePos);
  void pressOnly(const QPointF& stagePos);
  void releaseAt(const QPointF& stagePos);
  // A pointer move to a stage position (held down after pressOnly: a drag).
  void moveTo(const QPointF& stagePos);
  // A quick vertical flick: press at from, one move, release at to.
  void swipe(const QPointF& from, const QPointF& to);
  // What the window shows (the visible area) at the window's size.
  QImage grab() const;
  bool shot(const QString& file) const;

  // Vertical swipes anywhere on the stage: position in stage pixels, offset -1 up, +1 down.
  using SwipeHandler = std::function<void(const QPointF& stagePos, int offsetY)>;
  int addSwipeHandler(SwipeHandler h);
  void removeSwipeHandler(int handle);

 signals:
  void activated();
  void deactivated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void sendMouse(int type, const QPointF& stagePos);
  void fitView();
  QSize size_;
  const Look& look_;
  std::unique_ptr<QGraphicsScene> scene_;
  std::unique_ptr<QGraphicsView> view_;
  DisplayObject* root_;
  DisplayObject* top_;
  QRectF visible_;
  std::map<int, SwipeHandler> swipes_;
  int nextSwipe_ = 1;
  QPointF swipeStart_;
  qint64 swipeStartMs_ = 0;
  bool tracking_ = false;
};

// The visible area of the stage `item` is on, in the item's coordinates; an empty
// rectangle while it is on none.
QRectF visibleAreaOf(const QGraphicsItem* item);

}  // namespace platform
