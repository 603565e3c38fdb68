/*
 * Fits a fixed-size scene into a window of any proportions and carries mouse input between window
 * and stage coordinates. Window size changes lead to fitView, which scales the view and hands the
 * visible area to the stage, the scene and the view; background painting, grab and visibleAreaOf
 * all work from it. Simulated input is sent to the viewport as mouse events, so it passes through
 * eventFilter and the scene as a user's would. The scene must exist before the view and outlive
 * it.
 */
#include "Stage.h"

#include "Look.h"
#include "Screen.h"

#include <QApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace platform {

namespace {

const QColor kBackdrop(0x0a, 0x0f, 0x1e);

// The stage's scene: it carries the look of everything on it and the area the window shows.
class StageScene : public QGraphicsScene, public LookHolder {
 public:
  // The scene's copy of the stage's visible area, so that visibleAreaOf can find it from an item
  // alone. It is empty until the first fitView.
  QRectF visible;
};

// Shows the whole stage in the window and paints the game's backdrop over all it shows.
class StageView : public QGraphicsView {
 public:
  // The look is kept by reference and must outlive the view. The callback runs after each resize
  // event, once the base class has handled it.
  StageView(QGraphicsScene* scene, const Look& look, std::function<void()> resized)
      : QGraphicsView(scene), look_(look), resized_(std::move(resized)) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setBackgroundBrush(kBackdrop);
    setWindowTitle(QGuiApplication::applicationDisplayName());
  }
  QRectF visible;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QGraphicsView::resizeEvent(e);
    resized_();
  }
  void drawBackground(QPainter* p, const QRectF& rect) override {
    p->fillRect(rect, kBackdrop);
    look_.paintBackground(*p, visible, "ink");
  }

 private:
  const Look& look_;
  std::function<void()> resized_;
};

}  // namespace

QRectF Stage::visibleArea(const QSizeF& stage, const QSizeF& screen) {
  if (stage.isEmpty() || screen.isEmpty()) return QRectF(QPointF(0, 0), stage);
  // The screen's proportions, just large enough to hold the whole stage.
  const QSizeF shown = screen.scaled(stage, Qt::KeepAspectRatioByExpanding);
  // A 1000x600 stage in a 1600x800 window needs 1200x600 to show it whole at 2:1, so the area
  // starts at x = (1000 - 1200) / 2 = -100 and leaves a band of 100 on each side.
  return QRectF(QPointF((stage.width() - shown.width()) / 2, (stage.height() - shown.height()) / 2), shown);
}

// A null item, an item on no scene and an item on some other kind of scene all give an empty
// rectangle. For a rotated item the result is the bounding box of the mapped area, so it can be
// larger than what is visible.
QRectF visibleAreaOf(const QGraphicsItem* item) {
  auto* scene = item ? dynamic_cast<const StageScene*>(item->scene()) : nullptr;
  if (!scene || scene->visible.isEmpty()) return QRectF();
  return item->mapFromScene(scene->visible).boundingRect();
}

// A look passed in is referenced, not copied, so it must live as long as the stage.
Stage::Stage(const QSize& stageSize, const Look* look, QObject* parent)
    : QObject(parent), size_(stageSize), look_(look ? *look : Look::plain()) {
  auto scene = std::make_unique<StageScene>();
  scene->look = &look_;
  scene_ = std::move(scene);
  scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size_)));
  scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
  // The scene owns both layers once they are added; these raw pointers are valid only as long as
  // it lives.
  root_ = new DisplayObject("stage");
  top_ = new DisplayObject("toplayer");
  // Added after the root, the top layer is drawn above it; the client gives it its z-value.
  scene_->addItem(root_);
  scene_->addItem(top_);
  view_ = std::make_unique<StageView>(scene_.get(), look_, [this] { fitView(); });
  // Mouse events of a graphics view arrive at its viewport, so the filter goes there; the one on
  // the application is for state changes.
  view_->viewport()->installEventFilter(this);
  qApp->installEventFilter(this);
  setScreen(size_);
}

void Stage::setScreen(const QSize& screen) {
  QSize window = screen.isEmpty() ? size_ : screen;
  const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
  if (QScreen* s = QGuiApplication::primaryScreen(); s && !offscreen) {
    // With 1600x900 available the limit is 1472x828, so a 2000x1000 window becomes 1472x736 and
    // keeps its 2:1 shape.
    const QSize avail = s->availableGeometry().size() * 0.92;
    if (window.width() > avail.width() || window.height() > avail.height()) window.scale(avail, Qt::KeepAspectRatio);
  }
  view_->resize(window);
  // A hidden view gets its resize event only when shown; the area must be right before.
  fitView();
}

void Stage::fitView() {
  const QRectF stage(QPointF(0, 0), QSizeF(size_));
  const QRectF area = visibleArea(stage.size(), QSizeF(view_->size()));
  view_->resetTransform();
  // The area has the window's proportions, so one factor serves both axes: 1200 stage pixels
  // across a 1600 pixel window give 4/3.
  const qreal scale = area.width() > 0 ? view_->width() / area.width() : 1;
  view_->scale(scale, scale);
  view_->centerOn(stage.center());
  // A resize that keeps the proportions changes only the scale set above; the area stays the same
  // and the backdrops need no notice.
  if (area == visible_) return;
  visible_ = area;
  // Both copies are set before the backdrops are told, so one that calls visibleAreaOf in response
  // gets the new area.
  static_cast<StageScene*>(scene_.get())->visible = area;
  static_cast<StageView*>(view_.get())->visible = area;
  // Backgrounds cover the visible area: their bounds change with it.
  for (QGraphicsItem* item : scene_->items())
    if (auto* bleeding = dynamic_cast<Backdrop*>(item)) bleeding->visibleAreaChanged();
  scene_->update();
}

// The filters come off and the view goes while the other members still exist, so no late event or
// resize callback can reach a half-destroyed stage.
Stage::~Stage() {
  qApp->removeEventFilter(this);
  if (view_) view_->viewport()->removeEventFilter(this);
  view_.reset();
}

QGraphicsScene* Stage::scene() const { return scene_.get(); }
QGraphicsView* Stage::view() const { return view_.get(); }

void Stage::show() { view_->show(); }

// Delivery is synchronous: the handlers have run when this returns. The position is rounded to a
// whole viewport pixel, so in a scaled-down window it may differ slightly from stagePos.
void Stage::sendMouse(int type, const QPointF& stagePos) {
  if (!view_->isVisible()) view_->show();
  const QPoint vp = view_->mapFromScene(stagePos);
  const QPointF global = view_->viewport()->mapToGlobal(QPointF(vp));
  Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent ev(QEvent::Type(type), QPointF(vp), global, Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(view_->viewport(), &ev);
}

void Stage::pressOnly(const QPointF& stagePos) { sendMouse(QEvent::MouseButtonPress, stagePos); }
void Stage::releaseAt(const QPointF& stagePos) { sendMouse(QEvent::MouseButtonRelease, stagePos); }
void Stage::moveTo(const QPointF& stagePos) { sendMouse(QEvent::MouseMove, stagePos); }
void Stage::pressAt(const QPointF& stagePos) {
  pressOnly(stagePos);
  releaseAt(stagePos);
}
void Stage::swipe(const QPointF& from, const QPointF& to) {
  sendMouse(QEvent::MouseButtonPress, from);
  sendMouse(QEvent::MouseMove, to);
  sendMouse(QEvent::MouseButtonRelease, to);
}

// Renders the scene itself rather than the widget, so the view's drawBackground does not run and
// its fill and background are repeated here.
QImage Stage::grab() const {
  const QSize window = view_->size().isEmpty() ? size_ : view_->size();
  QImage img(window, QImage::Format_ARGB32_Premultiplied);
  img.fill(kBackdrop);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  const QRectF target(QPointF(0, 0), QSizeF(window));
  // The background needs the stage-to-image transform set by hand, while render() maps visible_ to
  // target on its own; without the restore the mapping would apply twice.
  p.save();
  p.scale(window.width() / visible_.width(), window.height() / visible_.height());
  p.translate(-visible_.topLeft());
  look_.paintBackground(p, visible_, "ink");
  p.restore();
  scene_->render(&p, target, visible_, Qt::IgnoreAspectRatio);
  return img;
}

bool Stage::shot(const QString& file) const { return grab().save(file, "PNG"); }

int Stage::addSwipeHandler(SwipeHandler h) {
  const int id = nextSwipe_++;
  swipes_[id] = std::move(h);
  return id;
}

void Stage::removeSwipeHandler(int handle) { swipes_.erase(handle); }

// Only observes: it returns false in every case, so the events go on to their receivers.
bool Stage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp) {
    if (event->type() == QEvent::ApplicationStateChange) {
      if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        emit activated();
      else if (QGuiApplication::applicationState() == Qt::ApplicationInactive ||
               QGuiApplication::applicationState() == Qt::ApplicationHidden ||
               QGuiApplication::applicationState() == Qt::ApplicationSuspended)
        emit deactivated();
    }
    return false;
  }
  if (!view_ || watched != view_->viewport()) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    // Measured in stage pixels, so the swipe limits below do not depend on the window's scale.
    swipeStart_ = view_->mapToScene(m->position().toPoint());
    swipeStartMs_ = QDateTime::currentMSecsSinceEpoch();
    tracking_ = true;
  } else if (event->type() == QEvent::MouseButtonRelease && tracking_) {
    // A viewport event comes here twice, through the application's filter and through the
    // viewport's own. Clearing the flag before the handlers run makes the second pass ignore the
    // release, so each swipe is reported once.
    tracking_ = false;
    auto* m = static_cast<QMouseEvent*>(event);
    const QPointF end = view_->mapToScene(m->position().toPoint());
    const QPointF d = end - swipeStart_;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() - swipeStartMs_;
    // A move from (500, 400) to (520, 300) within 700 ms counts: 100 is over 60 and over twice 20,
    // and the negative y gives offset -1.
    if (std::abs(d.y()) > 60 && std::abs(d.y()) > 2 * std::abs(d.x()) && ms < 700) {
      const int offset = d.y() < 0 ? -1 : 1;
      // Iterating over a copy lets a handler add or remove handlers; one removed during the loop
      // is still called this time.
      auto copy = swipes_;
      for (auto& [id, fn] : copy) fn(swipeStart_, offset);
    }
  }
  return false;
}

}  // namespace platform
