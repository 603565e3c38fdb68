#include "ScreenBuilder.h"

#include "Button.h"
#include "Picture.h"
#include "ScrollPane.h"
#include "TextField.h"
#include "art/Art.h"

#include <QPainter>

namespace platform {

Screen::Screen(const QString& name, const QSizeF& size, const QString& background)
    : DisplayObject(name), background_(background) {
  setSize(size);
  if (!background_.isEmpty()) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setBitmapCachedOnRedraw();
  }
}

void Screen::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  if (background_.isEmpty()) return;
  drawing();
  art::paintScreenBackground(*p, boundingRect(), background_);
}

Panel::Panel(const QString& name, const QSizeF& size, const QString& style, const QString& label)
    : DisplayObject(name), style_(style), label_(label) {
  setSize(size);
  setAcceptedMouseButtons(Qt::LeftButton);
  setBitmapCachedOnRedraw();
}

void Panel::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  drawing();
  art::paintPanel(*p, boundingRect(), style_, label_);
}

namespace {

// Eighteen screens are built at start and two show: each picture is drawn when first shown.
std::function<QPixmap()> drawn(const QString& name, const QSizeF& size) {
  return [name, size] { return art::picture(name, size); };
}

}  // namespace

DisplayObject* ScreenBuilder::buildControl(const layout::Control& c, const RowText& rowText) {
  const QString label = c.textRow >= 0 && rowText ? rowText(c.textRow) : c.text;
  DisplayObject* obj = nullptr;
  switch (c.kind) {
    case layout::Kind::Panel: {
      obj = new Panel(c.name, c.rect.size(), c.art.isEmpty() ? "parchment" : c.art, label);
      break;
    }
    case layout::Kind::Text: {
      auto* t = new TextField(c.name);
      t->setSize(c.rect.size());
      t->setFormat({QString(), c.fontSize, QColor::fromRgb(c.colour), c.align, c.bold});
      t->setWordWrap(c.wrap);
      t->setText(label);
      obj = t;
      break;
    }
    case layout::Kind::Input: {
      auto* t = new InputField(c.name);
      t->setSize(c.rect.size());
      t->setFormat({QString(), c.fontSize, QColor::fromRgb(c.colour), c.align, c.bold});
      t->setBackground(art::kParchment);
      t->setText(label);
      obj = t;
      break;
    }
    case layout::Kind::Button: {
      auto* b = new Button(c.name);
      b->setSize(c.rect.size());
      b->setLabel(label);
      b->setFontSize(c.fontSize);
      if (!c.art.isEmpty()) b->setIconSource(drawn(c.art, c.rect.size()));
      obj = b;
      break;
    }
    case layout::Kind::Picture: {
      auto* pic = new Picture(c.name);
      pic->setPixmapSource(art::pixelSize(c.art, c.rect.size()), drawn(c.art, c.rect.size()));
      obj = pic;
      break;
    }
    case layout::Kind::Clip: {
      const QString name = c.art.isEmpty() ? "gear2" : c.art;
      auto* clip = new Clip(QPixmap(), c.name);
      clip->setPixmapSource(art::pixelSize(name, c.rect.size()), drawn(name, c.rect.size()));
      obj = clip;
      break;
    }
    case layout::Kind::ScrollPane: {
      auto* pane = new ScrollPane(c.name);
      pane->setPaneSize(c.rect.width(), c.rect.height());
      obj = pane;
      break;
    }
    case layout::Kind::Area: {
      obj = new DisplayObject(c.name);
      obj->setSize(c.rect.size());
      break;
    }
  }
  obj->setPos(c.rect.topLeft());
  obj->setVisible(c.visible);
  return obj;
}

Screen* ScreenBuilder::build(const layout::ScreenDesign& design, bool iPad, const RowText& rowText) {
  auto* screen = new Screen(design.name, design.size, design.background);
  screen->setZValue(design.z);
  for (const layout::Control& c : design.controls) {
    DisplayObject* obj = buildControl(c, rowText);
    if (iPad) obj->setPos(obj->pos() + design.iPadOffset);
    screen->addChild(obj);
  }
  return screen;
}

}  // namespace platform
