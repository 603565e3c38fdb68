/*
 * Scrolls one content object by moving it up inside a clipped pane, with a bar that both shows and
 * sets the position. Wheel, arrows, track and callers all end in setVerticalScrollPosition(),
 * which clamps the value, moves the content and repaints the bar. The range is measured from the
 * content on demand, so after the content grows or shrinks refresh() must run to clamp the
 * position again and to show or hide the bar.
 */
#include "ScrollPane.h"

#include "Look.h"

#include <QGraphicsSceneWheelEvent>
#include <QPainter>

namespace platform {

// Drawn above the content; its arrows and track scroll the pane.
class ScrollBar : public DisplayObject {
 public:
  explicit ScrollBar(ScrollPane* pane) : DisplayObject("scrollbar", pane), pane_(pane) {
    addPressHandler([this](PointerEvent& e) { pressAt(e.localPos.y()); });
  }
  // A slim rail along the pane's right edge, drawn inside the bar's wider column that takes the
  // presses, so that it stays clear of the cards beside it.
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
    const QRectF r = boundingRect();
    const qreal max = pane_->maxVerticalScrollPosition();
    const qreal a = pane_->arrowHeight_;
    const qreal rail = std::min<qreal>(5, r.width());
    const qreal x = r.right() - rail - 1;
    p->setRenderHint(QPainter::Antialiasing);
    QColor track = pane_->track_;
    track.setAlpha(120);
    p->setPen(Qt::NoPen);
    p->setBrush(track);
    p->drawRoundedRect(QRectF(x, a, rail, r.height() - 2 * a), rail / 2, rail / 2);
    const Look& look = Look::of(this);
    QColor arrow = look.colour(Look::Colour::AccentDark);
    arrow.setAlpha(200);
    p->setBrush(arrow);
    const qreal cx = x + rail / 2, half = std::min<qreal>(5, a * 0.3);
    for (int up = 0; up < 2; ++up) {
      // The second pass draws the upper arrow. With an arrow height of 16 its tip is at 4.8 and
      // its base at 9.6; the lower one mirrors this from the bottom.
      const qreal tip = up ? a * 0.3 : r.height() - a * 0.3;
      const qreal base = up ? tip + half : tip - half;
      p->drawPolygon(QPolygonF{{cx - half, base}, {cx + half, base}, {cx, tip}});
    }
    // Nothing to scroll: the thumb position below divides by max.
    if (max <= 0) return;
    const qreal trackH = r.height() - 2 * a;
    const qreal viewH = pane_->ownSize().height();
    // The thumb takes the visible share of the content. For a 400 high pane, arrows of 16 and a
    // max of 400, the track is 368 and the thumb 184; at position 200 it starts at 16 + 184 * 0.5
    // = 108. The minimum of 24 keeps it visible for very long content.
    const qreal thumbH = std::max<qreal>(24, trackH * viewH / (viewH + max));
    const qreal y = a + (trackH - thumbH) * pane_->pos_ / max;
    QColor thumb = look.colour(Look::Colour::AccentDark);
    thumb.setAlpha(230);
    p->setBrush(thumb);
    p->drawRoundedRect(QRectF(x, y, rail, thumbH), rail / 2, rail / 2);
  }

 private:
  // The end zones step by one line, while a press on the track jumps in proportion: at y 200 in a
  // 400 high bar with arrows of 16, that is (200 - 16) / 368, half of the range. The divisor is at
  // least 1 because the track has no height when the arrows fill the bar. Values past either end
  // are clamped by the pane.
  void pressAt(qreal y) {
    const qreal a = pane_->arrowHeight_;
    const qreal h = boundingRect().height();
    if (y < a)
      pane_->setVerticalScrollPosition(pane_->pos_ - pane_->line_);
    else if (y > h - a)
      pane_->setVerticalScrollPosition(pane_->pos_ + pane_->line_);
    else
      pane_->setVerticalScrollPosition(pane_->maxVerticalScrollPosition() * (y - a) / std::max<qreal>(1, h - 2 * a));
  }
  ScrollPane* pane_;
};

ScrollPane::ScrollPane(const QString& name, QGraphicsItem* parent) : DisplayObject(name, parent) {
  // Content is moved, not cropped, so without this flag the scrolled-out part would be drawn
  // outside the pane.
  setFlag(QGraphicsItem::ItemClipsChildrenToShape);
  setSize(QSizeF(420, 400));
  bar_ = new ScrollBar(this);
  layoutBar();
}

void ScrollPane::setContent(DisplayObject* content) {
  if (content_ == content) return;
  if (content_) removeChild(content_);
  content_ = content;
  if (content_) {
    // Index 0 puts the content beneath the bar.
    addChildAt(content_, 0);
    content_->setPos(contentX_, -pos_);
  }
  // The old position is kept as far as the new content allows.
  refresh();
}

void ScrollPane::setPaneSize(qreal w, qreal h) {
  setSize(QSizeF(w, h));
  refresh();
}

void ScrollPane::setContentX(qreal x) {
  contentX_ = x;
  if (content_) content_->setPos(contentX_, -pos_);
}

qreal ScrollPane::maxVerticalScrollPosition() const {
  if (!content_) return 0;
  // Children may reach beyond the content's own size, so both rectangles count. They are in
  // content coordinates and so do not change with scrolling: a bottom at 1000 in a 400 high pane
  // gives 600. Content that fits gives 0.
  const QRectF r = content_->childrenBoundingRect() | content_->boundingRect();
  return std::max<qreal>(0, r.bottom() - ownSize().height());
}

void ScrollPane::setVerticalScrollPosition(qreal v) {
  pos_ = std::clamp<qreal>(v, 0, maxVerticalScrollPosition());
  if (content_) content_->setPos(contentX_, -pos_);
  if (bar_) bar_->update();
}

void ScrollPane::refresh() {
  // Setting the same value again clamps it: at 300, content that now allows only 100 moves back to
  // 100.
  setVerticalScrollPosition(pos_);
  layoutBar();
}

void ScrollPane::setScrollBarWidth(qreal w) {
  barWidth_ = w;
  layoutBar();
}
void ScrollPane::setScrollArrowHeight(qreal h) {
  arrowHeight_ = h;
  layoutBar();
}
void ScrollPane::setScrollTrackColour(const QColor& c) {
  track_ = c;
  if (bar_) bar_->update();
}

// The bar lies over the pane's right edge and does not narrow the content. It is hidden when
// everything fits, and raised again each time so that it stays above the content.
void ScrollPane::layoutBar() {
  if (!bar_) return;
  const QSizeF s = ownSize();
  bar_->setSize(QSizeF(barWidth_, s.height()));
  bar_->setPos(s.width() - barWidth_, 0);
  bar_->setVisible(maxVerticalScrollPosition() > 0);
  bar_->bringToFront();
  bar_->update();
}

void ScrollPane::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(QPen(QColor(0xa8, 0x86, 0x2a, 150), 1.5));
  p->setBrush(QColor(0, 0, 0, 70));
  // Inset by half the 1.5 wide pen, so the outline stays inside the bounds.
  p->drawRoundedRect(boundingRect().adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
}

void ScrollPane::wheelEvent(QGraphicsSceneWheelEvent* e) {
  // A usual wheel notch is 120, so with the default line of 100 one notch scrolls 100; a positive
  // delta moves towards the top.
  setVerticalScrollPosition(pos_ - line_ * e->delta() / 120.0);
  e->accept();
}

}  // namespace platform
