#pragma once
// A clipped vertical scroll pane with one content container and a scroll bar.
#include "DisplayObject.h"

#include <QColor>
#include <QPointer>

namespace platform {

class ScrollBar;

class ScrollPane : public DisplayObject {
  Q_OBJECT
  Q_PROPERTY(qreal verticalScrollPosition READ verticalScrollPosition WRITE setVerticalScrollPosition)
 public:
  explicit ScrollPane(const QString& name = {}, QGraphicsItem* parent = nullptr);
  void setContent(DisplayObject* content);  // the pane takes it as a child
  DisplayObject* content() const { return content_; }
  void refresh();  // after the content changed
  qreal verticalScrollPosition() const { return pos_; }
  void setVerticalScrollPosition(qreal v);  // clamped to 0..max
  qreal maxVerticalScrollPosition() const;
  void setLineScrollSize(qreal s) { line_ = s; }
  qreal lineScrollSize() const { return line_; }
  void setScrollBarWidth(qreal w);
  void setScrollArrowHeight(qreal h);
  void setScrollTrackColour(const QColor& c);
  qreal scrollBarWidth() const { return barWidth_; }
  qreal scrollArrowHeight() const { return arrowHeight_; }
  QColor scrollTrackColour() const { return track_; }
  void setPaneSize(qreal w, qreal h);
  // How far in from the left edge the content sits.
  void setContentX(qreal x);
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 protected:
  void wheelEvent(QGraphicsSceneWheelEvent* e) override;

 private:
  void layoutBar();
  QPointer<DisplayObject> content_;
  ScrollBar* bar_ = nullptr;
  qreal pos_ = 0, line_ = 100, barWidth_ = 16, arrowHeight_ = 16, contentX_ = 0;
  QColor track_{0x44, 0x44, 0x44};
  friend class ScrollBar;
};

}  // namespace platform
