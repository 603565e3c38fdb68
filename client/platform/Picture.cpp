/*
 * Paints bitmaps, filled rectangles and turning bitmaps. A picture holds either a finished pixmap
 * or a function that will draw one, and its first use turns the second into the first. A clip adds
 * an angle that a frame ticker advances, and wraps the ordinary picture painting in a rotation.
 */
#include "Picture.h"

#include "Timers.h"

#include <QPainter>

namespace platform {

Picture::Picture(const QString& name, QGraphicsItem* parent) : DisplayObject(name, parent) {
  setBitmapCachedOnRedraw();
}

Picture::Picture(const QPixmap& pixmap, const QString& name, QGraphicsItem* parent) : DisplayObject(name, parent) {
  setBitmapCachedOnRedraw();
  setPixmap(pixmap);
}

void Picture::setPixmap(const QPixmap& pixmap) {
  draw_ = nullptr;
  pixmap_ = pixmap;
  const qreal dpr = pixmap.devicePixelRatio();
  // Size is in scene units: 200 pixels at a device pixel ratio of 2 become 100 wide.
  setSize(pixmap.isNull() ? QSizeF(0, 0) : QSizeF(pixmap.width() / dpr, pixmap.height() / dpr));
}

void Picture::setPixmapSource(const QSize& pixelSize, std::function<QPixmap()> draw) {
  // The old pixmap goes at once; until the first use, loaded() is true because of the pending
  // function alone.
  pixmap_ = QPixmap();
  draw_ = std::move(draw);
  setSize(QSizeF(pixelSize));
}

const QPixmap& Picture::pixmap() const {
  if (draw_) {
    // Runs once, then the function and what it captured are released. The object keeps the size
    // announced earlier, so a pixmap of another size is stretched when painted.
    pixmap_ = draw_();
    draw_ = nullptr;
  }
  return pixmap_;
}

void Picture::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const QPixmap& pm = pixmap();
  if (pm.isNull()) return;
  drawing();
  p->setRenderHint(QPainter::SmoothPixmapTransform);
  p->drawPixmap(boundingRect(), pm, QRectF(pm.rect()));
}

RectShape::RectShape(const QSizeF& size, const QColor& fill, const QString& name, QGraphicsItem* parent)
    : DisplayObject(name, parent), fill_(fill) {
  setSize(size);
  setBitmapCachedOnRedraw();
}

void RectShape::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  drawing();
  p->setRenderHint(QPainter::Antialiasing, radius_ > 0);
  p->setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : Qt::NoPen);
  p->setBrush(fill_);
  if (radius_ > 0)
    p->drawRoundedRect(boundingRect(), radius_, radius_);
  else
    p->drawRect(boundingRect());
}

// Turning, it changes every frame: a bitmap of it would be redrawn every frame.
Clip::Clip(const QPixmap& pixmap, const QString& name, QGraphicsItem* parent) : Picture(pixmap, name, parent) {
  setBitmapCachedOnRedraw(false);
}

// The ticker's callback holds this pointer, so it must be removed before the object goes.
Clip::~Clip() { stop(); }

void Clip::play() {
  // A second ticker would double the speed and overwrite the only id by which the first can be
  // removed.
  if (tick_) return;
  tick_ = FrameTicker::add([this] {
    // Twelve degrees a tick make a full turn in 30 ticks; 348 + 12 wraps to 0.
    angle_ = std::fmod(angle_ + 12, 360);
    update();
  });
}

void Clip::stop() {
  if (!tick_) return;
  FrameTicker::remove(tick_);
  tick_ = 0;
}

void Clip::paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) {
  if (pixmap().isNull()) return;
  const QRectF r = boundingRect();
  p->save();
  // Moving the centre to the origin and back makes the picture turn about its middle, not its
  // top-left corner.
  p->translate(r.center());
  p->rotate(angle_);
  p->translate(-r.center());
  Picture::paint(p, o, w);
  p->restore();
}

}  // namespace platform
