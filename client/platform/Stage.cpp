#include "Stage.h"

#include "Look.h"

#include <QApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace platform {

namespace {

// The stage's scene: it carries the look of everything on it.
class StageScene : public QGraphicsScene, public LookHolder {};

// Fills the window with the stage, cropping what overflows, and paints the
// game's backdrop behind the screens.
class StageView : public QGraphicsView {
 public:
  StageView(QGraphicsScene* scene, QSize stage, const Look& look) : QGraphicsView(scene), stage_(stage), look_(look) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setBackgroundBrush(QColor(0x0a, 0x0f, 0x1e));
    setWindowTitle("Card Battle");
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QGraphicsView::resizeEvent(e);
    fitInView(QRectF(QPointF(0, 0), QSizeF(stage_)), Qt::KeepAspectRatioByExpanding);
    centerOn(QPointF(stage_.width() / 2.0, stage_.height() / 2.0));
  }
  void drawBackground(QPainter* p, const QRectF& rect) override {
    p->fillRect(rect, QColor(0x0a, 0x0f, 0x1e));
    look_.paintBackground(*p, QRectF(QPointF(0, 0), QSizeF(stage_)), "ink");
  }

 private:
  QSize stage_;
  const Look& look_;
};

}  // namespace

Stage::Stage(const QSize& stageSize, const Look* look, QObject* parent)
    : QObject(parent), size_(stageSize), look_(look ? *look : Look::plain()) {
  auto scene = std::make_unique<StageScene>();
  scene->look = &look_;
  scene_ = std::move(scene);
  scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size_)));
  scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
  root_ = new DisplayObject("stage");
  top_ = new DisplayObject("toplayer");
  // Added after the root, the top layer is drawn above it; the client gives it its z-value.
  scene_->addItem(root_);
  scene_->addItem(top_);
  view_ = std::make_unique<StageView>(scene_.get(), size_, look_);
  view_->viewport()->installEventFilter(this);
  qApp->installEventFilter(this);
  QSize window = size_;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QSize avail = s->availableGeometry().size() * 0.92;
    if (window.width() > avail.width() || window.height() > avail.height()) window.scale(avail, Qt::KeepAspectRatio);
  }
  view_->resize(window);
}

Stage::~Stage() {
  qApp->removeEventFilter(this);
  if (view_) view_->viewport()->removeEventFilter(this);
  view_.reset();
}

QGraphicsScene* Stage::scene() const { return scene_.get(); }
QGraphicsView* Stage::view() const { return view_.get(); }

void Stage::show() { view_->show(); }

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

QImage Stage::grab() const {
  QImage img(size_, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(0x0a, 0x0f, 0x1e));
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  look_.paintBackground(p, QRectF(QPointF(0, 0), QSizeF(size_)), "ink");
  scene_->render(&p, QRectF(QPointF(0, 0), QSizeF(size_)), QRectF(QPointF(0, 0), QSizeF(size_)));
  return img;
}

bool Stage::shot(const QString& file) const { return grab().save(file, "PNG"); }

int Stage::addSwipeHandler(SwipeHandler h) {
  const int id = nextSwipe_++;
  swipes_[id] = std::move(h);
  return id;
}

void Stage::removeSwipeHandler(int handle) { swipes_.erase(handle); }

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
    swipeStart_ = view_->mapToScene(m->position().toPoint());
    swipeStartMs_ = QDateTime::currentMSecsSinceEpoch();
    tracking_ = true;
  } else if (event->type() == QEvent::MouseButtonRelease && tracking_) {
    tracking_ = false;
    auto* m = static_cast<QMouseEvent*>(event);
    const QPointF end = view_->mapToScene(m->position().toPoint());
    const QPointF d = end - swipeStart_;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() - swipeStartMs_;
    if (std::abs(d.y()) > 60 && std::abs(d.y()) > 2 * std::abs(d.x()) && ms < 700) {
      const int offset = d.y() < 0 ? -1 : 1;
      auto copy = swipes_;
      for (auto& [id, fn] : copy) fn(swipeStart_, offset);
    }
  }
  return false;
}

}  // namespace platform
