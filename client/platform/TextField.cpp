/*
 * Draws formatted text, optionally on a rounded box, and builds a one-line input on top of it.
 * Setters only store state and request a repaint; the font, alignment and line breaks are worked
 * out anew in paint. InputField sends typed keys through typeText, where the filter and limit
 * apply, and draws its caret over the base class's painting while it has focus.
 */
#include "TextField.h"

#include "Look.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>

namespace platform {

TextField::TextField(const QString& name, QGraphicsItem* parent) : DisplayObject(name, parent) {
  setSize(QSizeF(100, 30));
}

void TextField::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void TextField::setFormat(const TextFormat& f) {
  format_ = f;
  update();
}
void TextField::setFontSize(int size) {
  format_.size = size;
  update();
}
void TextField::setColour(const QColor& c) {
  format_.colour = c;
  update();
}
void TextField::setWordWrap(bool wrap) {
  wrap_ = wrap;
  update();
}
void TextField::setBackground(const QColor& c) {
  background_ = c;
  update();
}
void TextField::setShadow(bool shadow) {
  shadow_ = shadow;
  update();
}

// Size and weight are set again after the family is chosen, so both branches obey the format. The
// size is held to at least 1 because Qt rejects a pixel size of zero or less.
QFont TextField::font() const {
  QFont f = format_.family.isEmpty() ? Look::of(this).font(format_.size, format_.bold) : QFont(format_.family);
  f.setPixelSize(std::max(1, format_.size));
  f.setBold(format_.bold);
  return f;
}

namespace {

// French sets a space before ? ! : ; and » and after «: wrapping never breaks there.
QString keptTogether(QString text) {
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != u' ') continue;
    const bool beforeMark = i + 1 < text.size() && QStringView(u"?!:;\u00BB").contains(text[i + 1]);
    const bool afterQuote = i > 0 && text[i - 1] == QChar(0x00AB);
    // In "Quoi ?" the space at index 4 becomes a no-break space, so the mark stays with its word.
    // The length is unchanged, and text_ keeps its plain spaces because this works on a copy.
    if (beforeMark || afterQuote) text[i] = QChar(0x00A0);
  }
  return text;
}

}  // namespace

void TextField::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF r = boundingRect();
  if (background_.isValid()) {
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(Look::of(this).colour(Look::Colour::AccentDark), 2));
    p->setBrush(background_);
    // The 2 pixel pen is centred on the outline, so an inset of 1 keeps the border inside the
    // bounding rectangle.
    p->drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  }
  if (text_.isEmpty()) return;
  p->setFont(font());
  QTextOption opt;
  Qt::Alignment h = format_.align == 1 ? Qt::AlignHCenter : format_.align == 2 ? Qt::AlignRight : Qt::AlignLeft;
  opt.setAlignment(h | (wrap_ ? Qt::AlignTop : Qt::AlignVCenter));
  opt.setWrapMode(wrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
  QRectF inner = background_.isValid() ? r.adjusted(8, 0, -8, 0) : r;
  const QString shown = wrap_ ? keptTogether(text_) : text_;
  // Only light text gets the dark shadow: white has lightness 255 and passes, black has 0 and does
  // not.
  if (shadow_ && format_.colour.lightness() > 128) {
    p->setPen(QColor(0, 0, 0, 150));
    p->drawText(inner.translated(1.5, 1.5), shown, opt);
  }
  p->setPen(format_.colour);
  p->drawText(inner, shown, opt);
}

InputField::InputField(const QString& name, QGraphicsItem* parent) : TextField(name, parent) {
  setFlag(QGraphicsItem::ItemIsFocusable);
  setAcceptedMouseButtons(Qt::LeftButton);
  addPressHandler([this](PointerEvent&) { setFocus(Qt::MouseFocusReason); });
  shadow_ = false;
}

// Replaces the text directly; the filter and the length limit apply only to typeText.
void InputField::setText(const QString& text) { TextField::setText(text); }

// A refused character is skipped, but reaching the limit ends the input. With a letters-only
// filter and a limit of 5, typing "1def" after "abc" gives "abcde". A limit of 0 means none.
void InputField::typeText(const QString& text) {
  QString out = text_;
  for (QChar c : text) {
    if (maxChars_ > 0 && out.size() >= maxChars_) break;
    if (accepts_ && !accepts_(c)) continue;
    out.append(c);
  }
  TextField::setText(out);
}

void InputField::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Backspace) {
    if (!text_.isEmpty()) TextField::setText(text_.left(text_.size() - 1));
    return;
  }
  // Keys without text, such as Shift, and control characters such as Enter are ignored.
  if (!e->text().isEmpty() && e->text().at(0).isPrint()) typeText(e->text());
}

void InputField::focusInEvent(QFocusEvent*) {
  focused_ = true;
  update();
}
void InputField::focusOutEvent(QFocusEvent*) {
  focused_ = false;
  update();
}

void InputField::paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) {
  TextField::paint(p, o, w);
  if (!focused_) return;
  QFontMetricsF fm(font());
  qreal x = 8 + fm.horizontalAdvance(text_) + 2;
  // Centred text ends half its width right of the middle: in a field 200 wide with 60 of text the
  // caret stands at 100 + 30 + 2 = 132.
  if (format_.align == 1) x = boundingRect().width() / 2 + fm.horizontalAdvance(text_) / 2 + 2;
  p->setPen(QPen(format_.colour, 2));
  const qreal h = boundingRect().height();
  p->drawLine(QPointF(x, h * 0.2), QPointF(x, h * 0.8));
}

}  // namespace platform
