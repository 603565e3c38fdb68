#pragma once
// Text fields: plain (multi-line with word wrap or single line) and one-line input.
#include "DisplayObject.h"

#include <QColor>
#include <QFont>
#include <functional>

namespace platform {

struct TextFormat {
  QString family;  // empty: the game's serif face
  int size = 24;   // pixel size
  QColor colour = Qt::white;
  int align = 0;  // 0 left, 1 centre, 2 right
  bool bold = false;
};

class TextField : public DisplayObject {
  Q_OBJECT
 public:
  explicit TextField(const QString& name = {}, QGraphicsItem* parent = nullptr);
  QString text() const { return text_; }
  virtual void setText(const QString& text);
  TextFormat format() const { return format_; }
  void setFormat(const TextFormat& f);
  void setFontSize(int size);
  void setColour(const QColor& c);
  void setWordWrap(bool wrap);          // multi-line with word wrap
  void setBackground(const QColor& c);  // invalid colour: none
  void setShadow(bool shadow);
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;
  QFont font() const;

 protected:
  QString text_;
  TextFormat format_;
  bool wrap_ = false;
  bool shadow_ = true;
  QColor background_;
};

// A one-line editable field with a character filter and a length limit.
class InputField : public TextField {
  Q_OBJECT
 public:
  explicit InputField(const QString& name = {}, QGraphicsItem* parent = nullptr);
  void setFilter(std::function<bool(QChar)> accepts) { accepts_ = std::move(accepts); }
  void setMaxChars(int n) { maxChars_ = n; }
  // Types as a keyboard would: each character goes through the filter and the limit.
  void typeText(const QString& text);
  void setText(const QString& text) override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  std::function<bool(QChar)> accepts_;
  int maxChars_ = 0;
  bool focused_ = false;
};

}  // namespace platform
