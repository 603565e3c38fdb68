#pragma once
// The stage: one scene in landscape stage pixels, shown in one window that scales
// it to fill the screen without borders, keeping proportions and cropping.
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

  // Opens the window (sized to fit the desktop).
  void show();
  // A real pointer press and release at a stage position, through the view.
  void pressAt(const QPointF& stagePos);
  void pressOnly(const QPointF& stagePos);
  void releaseAt(const QPointF& stagePos);
  // A pointer move to a stage position (held down after pressOnly: a drag).
  void moveTo(const QPointF& stagePos);
  // A quick vertical flick: press at from, one move, release at to.
  void swipe(const QPointF& from, const QPointF& to);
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
  QSize size_;
  const Look& look_;
  std::unique_ptr<QGraphicsScene> scene_;
  std::unique_ptr<QGraphicsView> view_;
  DisplayObject* root_;
  DisplayObject* top_;
  std::map<int, SwipeHandler> swipes_;
  int nextSwipe_ = 1;
  QPointF swipeStart_;
  qint64 swipeStartMs_ = 0;
  bool tracking_ = false;
};

}  // namespace platform
