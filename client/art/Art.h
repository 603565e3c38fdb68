#pragma once
// Every design-time picture of the game, drawn by code in one style.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace art {

// The game's name, as the logo, the window title and the README give it.
inline constexpr char kGameName[] = "Arcane Duels";

// Palette (DESIGN.md "Look").
inline const QColor kInk{0x14, 0x1c, 0x33};  // background ink blue
inline const QColor kInkDeep{0x0a, 0x0f, 0x1e};
inline const QColor kParchment{0xf1, 0xe3, 0xc0};
inline const QColor kGold{0xff, 0xdd, 0x00};  // 16768768 is 0xFFDD00
inline const QColor kGoldDark{0xa8, 0x86, 0x2a};
inline const QColor kTextDark{0x2a, 0x1e, 0x10};
inline const QColor kOpenSea{0x12, 0x2c, 0x44};  // the world map's sea, past the edges of its picture

// The face that stands for "Copper" (Linux Libertine, else DejaVu Serif).
QString copperFamily();
QFont copper(int pixelSize, bool bold = false);

// A named design-time picture at the given size (the art's own size when empty).
// Names: "gear2", "Transgrey", "Transgreen", "Transred", "Scbt", "ExitBtn", "DialogBck", "OptionBck",
// "Persobck", "heartplus", "heartminus", "consplus", "consminus", "intplus", "intminus", "wizplus",
// "strplus", "strminus", "dexplus", "dexminus", "actionplus", "actionminus", "timeplus", "timeminus",
// "bcard" (card back), "turnmarker", "greenl", "bluel", "dotgreen", "dotred", "dotgrey", "logo",
// and every name the layouts use. Unknown names give a visible placeholder-free neutral frame.
QPixmap picture(const QString& name, QSizeF size = {});
QSizeF naturalSize(const QString& name);
bool hasPicture(const QString& name);

// Backgrounds and panels used by the screen builder.
void paintScreenBackground(QPainter& p, const QRectF& r, const QString& style);  // "ink", "board", "splash"...
// "parchment", "inkpanel", "slot", "equip:<icon>" (an equipment slot showing `label`)...
void paintPanel(QPainter& p, const QRectF& r, const QString& style, const QString& label = {});
// The one button of the game: a label on a raised plate that darkens while pressed.
// A selected button sits pressed in, lit, with a glowing gold rim.
void paintButton(QPainter& p, const QRectF& r, bool pressed, bool enabled = true, bool selected = false);
// The glow behind the chosen one of a row of icon buttons.
void paintSelectionHalo(QPainter& p, const QRectF& r);
void paintProgressTrack(QPainter& p, const QRectF& r);

}  // namespace art
