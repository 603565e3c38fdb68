#pragma once
// The one look of every picture the web host draws: ink blue, parchment, gold.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace sandbox::art {

inline const QColor kInk{0x14, 0x22, 0x3f};
inline const QColor kInkDeep{0x0a, 0x12, 0x26};
inline const QColor kParchment{0xef, 0xe2, 0xbd};
inline const QColor kParchmentDark{0xd9, 0xc3, 0x8c};
inline const QColor kGold{0xff, 0xde, 0x00};
inline const QColor kGoldDark{0xb8, 0x8a, 0x1c};
inline const QColor kText{0x2b, 0x1d, 0x0e};

QFont serif(int pixelSize, bool bold = false);
// Lining figures: the serif face's own figures are old-style, so "1" would read as "I".
QFont figures(int pixelSize);
// The largest serif face up to maxPixels (and at least minPixels) in which text fits width.
QFont fittedSerif(const QString& text, qreal width, int maxPixels, int minPixels, bool bold);
// Draws text in the serif face with every run of digits in lining figures, aligned in rect
// (left or centred horizontally, always centred vertically).
void drawLabel(QPainter& p, const QRectF& rect, const QString& text, const QFont& face, Qt::Alignment align);
// A parchment panel with a thin gold border, slightly mottled.
void parchmentPanel(QPainter& p, const QRectF& rect, qreal radius, quint32 grain);
// The dark ink-blue ground with a soft vignette.
void inkGround(QPainter& p, const QRectF& rect);
QColor mix(const QColor& a, const QColor& b, qreal t);
// A pleasant colour for an index, spread over the hue circle.
QColor hueFor(int index, int saturation = 150, int value = 200);

}  // namespace sandbox::art
