/*
 * Turns design data into live display objects: each control is created by kind, then placed,
 * scaled and shown by the same closing steps, and handed to the screen. Pictures and field colours
 * are taken from the given look during building, whereas screens and panels ask their stage's look
 * each time they paint. The caller receives the finished screen and has to put it on a stage or
 * register it.
 */
#include "ScreenBuilder.h"

#include "Button.h"
#include "Picture.h"
#include "ScrollPane.h"
#include "TextField.h"
#include "Look.h"

namespace platform {

DisplayObject* ScreenBuilder::buildControl(const Control& c, const RowText& rowText, const Look& look) {
  // A text row wins over the fixed text, but only if a row lookup was supplied; with none, a
  // control with textRow 3 shows its own text.
  const QString label = c.textRow >= 0 && rowText ? rowText(c.textRow) : c.text;
  DisplayObject* obj = nullptr;
  switch (c.kind) {
    case ControlKind::Panel: {
      obj = new Panel(c.name, c.rect.size(), c.art.isEmpty() ? "parchment" : c.art, label);
      break;
    }
    case ControlKind::Text: {
      auto* t = new TextField(c.name);
      t->setSize(c.rect.size());
      t->setFormat({QString(), c.fontSize, QColor::fromRgb(c.colour), c.align, c.bold});
      t->setWordWrap(c.wrap);
      t->setText(label);
      obj = t;
      break;
    }
    case ControlKind::Input: {
      auto* t = new InputField(c.name);
      t->setSize(c.rect.size());
      t->setFormat({QString(), c.fontSize, QColor::fromRgb(c.colour), c.align, c.bold});
      t->setBackground(look.colour(Look::Colour::Field));
      t->setText(label);
      obj = t;
      break;
    }
    case ControlKind::Button: {
      auto* b = new Button(c.name);
      b->setSize(c.rect.size());
      b->setLabel(label);
      b->setFontSize(c.fontSize);
      // Without art the button keeps just its label; asking the look for an unnamed picture would
      // set an icon regardless.
      if (!c.art.isEmpty()) b->setIcon(look.picture(c.art, c.rect.size()));
      obj = b;
      break;
    }
    case ControlKind::Picture: {
      // No setSize() here: the object takes the size of the pixmap the look returns, which may
      // differ from the designed rectangle.
      auto* pic = new Picture(look.picture(c.art, c.rect.size()), c.name);
      obj = pic;
      break;
    }
    case ControlKind::Clip: {
      // Built standing still; it turns only after play().
      auto* clip = new Clip(look.picture(c.art, c.rect.size()), c.name);
      obj = clip;
      break;
    }
    case ControlKind::ScrollPane: {
      auto* pane = new ScrollPane(c.name);
      pane->setPaneSize(c.rect.width(), c.rect.height());
      obj = pane;
      break;
    }
    case ControlKind::Area: {
      obj = new DisplayObject(c.name);
      obj->setSize(c.rect.size());
      break;
    }
  }
  // The position is the unscaled top-left corner; a scale of 0.5 on a 100 wide control leaves it
  // there and halves the drawn width.
  obj->setPos(c.rect.topLeft());
  if (c.scale != 1) obj->setScaleXY(c.scale, c.scale);
  obj->setVisible(c.visible);
  return obj;
}

Screen* ScreenBuilder::build(const ScreenDesign& design, bool iPad, const RowText& rowText, const Look& look) {
  auto* screen = new Screen(design.name, design.size, design.background);
  screen->setZValue(design.z);
  for (const Control& c : design.controls) {
    DisplayObject* obj = buildControl(c, rowText, look);
    // Added to the position already set: a control at (10, 20) with an offset of (30, 0) lands at
    // (40, 20). The screen itself is not moved.
    if (iPad) obj->setPos(obj->pos() + design.iPadOffset);
    // Children are added in design order, which sets what is drawn over what.
    screen->addChild(obj);
  }
  return screen;
}

}  // namespace platform
