#pragma once
// Short constructors for the controls of the screen designs.
#include "LayoutData.h"
#include "Layers.h"
#include "text/Trad.h"

namespace layout::kit {

inline constexpr unsigned kGoldText = 0xFFDD00;  // headings and figures
inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kInkText = 0x2A1E10;        // texts on parchment
inline constexpr unsigned kRedBrown = 0x6A1A10;       // headings on parchment
inline constexpr unsigned kParchmentText = 0xF1E3C0;  // soft texts on ink

// `t` is for figures only ("0:00"); words come from the text table.
inline Control text(const QString& name, QRectF r, const QString& t, int size, unsigned colour = kWhite,
                    int align = Left, bool bold = false, bool wrap = false) {
  Control c;
  c.kind = Kind::Text;
  c.name = name;
  c.rect = r;
  c.text = t;
  c.fontSize = size;
  c.colour = colour;
  c.align = align;
  c.bold = bold;
  c.wrap = wrap;
  return c;
}

// A text of the text table, shown in the player's language.
inline Control text(const QString& name, QRectF r, Text t, int size, unsigned colour = kWhite, int align = Left,
                    bool bold = false, bool wrap = false) {
  Control c = text(name, r, QString(), size, colour, align, bold, wrap);
  c.textRow = int(t);
  return c;
}

inline Control heading(const QString& name, QRectF r, Text t, int size = 24, int align = Left) {
  return text(name, r, t, size, kGoldText, align, true);
}

// `label` is for figures only ("1" to "4"); words come from the text table.
inline Control button(const QString& name, QRectF r, const QString& label, int size = 28) {
  Control c;
  c.kind = Kind::Button;
  c.name = name;
  c.rect = r;
  c.text = label;
  c.fontSize = size;
  return c;
}

inline Control button(const QString& name, QRectF r, Text label, int size = 28) {
  Control c = button(name, r, QString(), size);
  c.textRow = int(label);
  return c;
}

inline Control iconButton(const QString& name, QRectF r, const QString& art) {
  Control c = button(name, r, QString(), 24);
  c.art = art;
  return c;
}

inline Control picture(const QString& name, QRectF r, const QString& art) {
  Control c;
  c.kind = Kind::Picture;
  c.name = name;
  c.rect = r;
  c.art = art;
  return c;
}

inline Control clip(const QString& name, QRectF r, const QString& art = QStringLiteral("gear2")) {
  Control c = picture(name, r, art);
  c.kind = Kind::Clip;
  return c;
}

inline Control panel(const QString& name, QRectF r, const QString& style = QStringLiteral("parchment")) {
  Control c;
  c.kind = Kind::Panel;
  c.name = name;
  c.rect = r;
  c.art = style;
  return c;
}

inline Control pane(const QString& name, QRectF r) {
  Control c;
  c.kind = Kind::ScrollPane;
  c.name = name;
  c.rect = r;
  return c;
}

inline Control area(const QString& name, QRectF r) {
  Control c;
  c.name = name;
  c.rect = r;
  return c;
}

inline Control hidden(Control c) {
  c.visible = false;
  return c;
}

// The screens, by group.
ScreenDesign onfight();
ScreenDesign pdisp();
ScreenDesign pitem();
ScreenDesign versus();
ScreenDesign victory();
ScreenDesign loose();
ScreenDesign menub();
ScreenDesign reco();
ScreenDesign pvp();
ScreenDesign splash();
ScreenDesign chse();
ScreenDesign chra();
ScreenDesign chal();
ScreenDesign avatar();
ScreenDesign bag();
ScreenDesign market();
ScreenDesign friends();
ScreenDesign guilds();

}  // namespace layout::kit
