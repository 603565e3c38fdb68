#pragma once
// A screen's design as the screen builder takes it: its designed size and its
// named children (kind, rectangle, text, picture name, style). The layouts
// (client/layout) fill these.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace platform {

enum class ControlKind {
  Panel,       // a drawn panel (art style `art`, e.g. "parchment", "inkpanel"; "bg:<style>" a backdrop), may hold text
  Text,        // text field: `text` (or `textRow` of the text table), font size, colour, align
  Input,       // one-line input field
  Button,      // the game's rounded button with a label (`text` or `textRow`), or an icon (`art`)
  Picture,     // a design-time picture drawn by code: art name in `art`
  Clip,        // an animated design-time clip: "gear2" (busy indicator)
  ScrollPane,  // clipped vertical scroll pane (its content is set by code)
  Area,        // an empty named container (portrait areas, picture holders, slots)
};

enum Align { Left = 0, Center = 1, Right = 2 };

struct Control {
  ControlKind kind = ControlKind::Area;
  QString name;      // instance name: the code finds the child by it
  QRectF rect;       // in the screen's designed coordinates
  QString text;      // fixed label or initial text
  int textRow = -1;  // row of the text table, instead of `text`
  QString art;       // art name for pictures, panels, icon buttons
  int fontSize = 24;
  unsigned colour = 0xFFFFFF;
  int align = Left;
  bool wrap = false;
  bool bold = false;
  bool visible = true;
  qreal scale = 1;  // drawn at this scale from its top-left corner (`rect` gives the unscaled size)
};

struct ScreenDesign {
  QString name;                   // "onfight", "menub", ...
  QSizeF size;                    // designed size (before the layout rules scale and move it)
  QString background;             // art style of the whole screen, "" for none (popups draw a Panel)
  QPointF iPadOffset;             // added to every child's position on an iPad stage
  qreal z = 0;                    // drawing order among the screens; equal values keep the registry's order
  std::vector<Control> controls;  // drawing order: first drawn first
};

}  // namespace platform
