#pragma once
// Pictures (a bitmap at its natural size), filled shapes, and animated clips.
#include "DisplayObject.h"

#include <QColor>
#include <QPixmap>
#include <functional>

namespace platform {

class Picture : public DisplayObject {
  Q_OBJECT
 public:
  explicit Picture(const QString& name = {}, QGraphicsItem* parent = nullptr);
  explicit Picture(const QPixmap& pixmap, const QString& name = {}, QGraphicsItem* parent = nullptr);
  void setPixmap(const QPixmap& pixmap);  // the object takes the pixmap's natural size
  // A pixmap drawn when the picture is first painted or asked for; the object
  // takes its size in pixels now, so that pictures never shown are never drawn.
  void setPixmapSource(const QSize& pixelSize, std::function<QPixmap()> draw);
  const QPixmap& pixmap() const;
  bool loaded() const { return draw_ || !pixmap_.isNull(); }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  mutable QPixmap pixmap_;
  mutable std::function<QPixmap()> draw_;
};

// A filled rectangle (the white card box, the transaction rows).
class RectShape : public DisplayObject {
  Q_OBJECT
 public:
  RectShape(const QSizeF& size, const QColor& fill, const QString& name = {}, QGraphicsItem* parent = nullptr);
  void setFill(const QColor& c) {
    fill_ = c;
    update();
  }
  void setRadius(qreal r) {
    radius_ = r;
    update();
  }
  void setBorder(const QColor& c, qreal width) {
    border_ = c;
    borderWidth_ = width;
    update();
  }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  QColor fill_, border_;
  qreal radius_ = 0, borderWidth_ = 0;
};

// A picture that turns while playing (the busy indicator gear2).
class Clip : public Picture {
  Q_OBJECT
 public:
  explicit Clip(const QPixmap& pixmap, const QString& name = {}, QGraphicsItem* parent = nullptr);
  ~Clip() override;
  void play();
  void stop();
  bool playing() const { return tick_ != 0; }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  int tick_ = 0;
  qreal angle_ = 0;
};

}  // namespace platform
