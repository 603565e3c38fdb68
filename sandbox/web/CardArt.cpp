/*
 * Paints the two pictures of a catalogue item, the small strip and the large face. Both are built
 * back to front: frame and parchment first, then the art window and plates, then texts, gem and
 * badges on top, so reordering the calls hides parts. The item's type gives the kind colour that
 * ties frame, window and emblem together, and its id varies the ground and the parchment. Some
 * helpers restore the painter and others leave their pen, brush or font behind, so a step that
 * needs a certain pen sets it just before drawing.
 */
#include "CardArt.h"

#include "Elements.h"
#include "Emblems.h"
#include "Motifs.h"
#include "Palette.h"

#include <QLinearGradient>

namespace sandbox::art {
namespace {

const QColor kApGem(0x2c, 0x6a, 0xd8);

// Shape antialiasing is off in a new QPainter, so this runs before the first stroke of a picture.
void setUp(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

// A frame of the kind's colour, lit like metal from the top.
void kindFrame(QPainter& p, const QRectF& rect, qreal radius, const QColor& kind) {
  QLinearGradient g(rect.topLeft(), rect.bottomLeft());
  g.setColorAt(0, kind.lighter(150));
  g.setColorAt(0.5, kind);
  g.setColorAt(1, kind.darker(170));
  p.setPen(QPen(kGoldDark, 1));
  p.setBrush(g);
  p.drawRoundedRect(rect, radius, radius);
}

// Leaves its gold pen and gradient brush set on the painter; callers choose their own pen before
// writing on the plate.
void inkPlate(QPainter& p, const QRectF& rect, qreal radius, qreal border) {
  QLinearGradient g(rect.topLeft(), rect.bottomLeft());
  g.setColorAt(0, kInk.lighter(130));
  g.setColorAt(1, kInkDeep);
  p.setPen(QPen(kGold, border));
  p.setBrush(g);
  p.drawRoundedRect(rect, radius, radius);
}

// The picture window: the element's lit ground, the motif, a frame of kind colour and gold.
void artWindow(QPainter& p, const QRectF& window, qreal radius, qreal inset, const CatalogueItem& item) {
  // The saved state ends the clip before the frame is drawn; a clipped frame would lose the outer
  // half of its line.
  p.save();
  // A rectangle clips far faster than a rounded path; the frame's line covers the corners.
  p.setClipRect(window, Qt::IntersectClip);
  // The product wraps at 32 bits and throws neighbouring ids far apart: id 1 gives 2654435761, id
  // 2 gives 1013904226. The factor is odd, so different ids keep different values.
  elementGround(p, window, elementOf(item), quint32(item.id) * 2654435761u);
  drawMotif(p, item, window.adjusted(inset, inset, -inset, -inset));
  p.restore();
  // Radius 7 gives a line of 2.45, while radius 3 would give 1.05 and is raised to 1.5.
  const qreal line = std::max<qreal>(1.5, radius * 0.35);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(typeColour(item.type).darker(130), line));
  p.drawRoundedRect(window, radius, radius);
  p.setPen(QPen(kGold, line * 0.45));
  // Moved in by half the kind line, so the thinner gold line is centred on that line's inner edge.
  p.drawRoundedRect(window.adjusted(line * 0.5, line * 0.5, -line * 0.5, -line * 0.5), radius, radius);
}

// Level as four diamonds, the first `level` of them gold, the rest hollow.
void levelPips(QPainter& p, const QPointF& firstCentre, int level, qreal half, qreal step) {
  p.save();
  // The count is fixed, so a level of 0 or less shows four hollow diamonds and one above 4 shows
  // four gold ones.
  for (int i = 0; i < 4; ++i) {
    const QPointF c = firstCentre + QPointF(i * step, 0);
    const QPolygonF diamond{c + QPointF(0, -half), c + QPointF(half * 0.8, 0), c + QPointF(0, half),
                            c + QPointF(-half * 0.8, 0)};
    if (i < level) {
      QLinearGradient g(c - QPointF(0, half), c + QPointF(0, half));
      g.setColorAt(0, QColor(0xff, 0xf0, 0x80));
      g.setColorAt(1, QColor(0xd0, 0x80, 0x00));
      p.setPen(QPen(kText, std::max<qreal>(1, half * 0.24)));
      p.setBrush(g);
    } else {
      p.setPen(QPen(QColor(0x6a, 0x50, 0x30, 120), std::max<qreal>(0.8, half * 0.16)));
      p.setBrush(QColor(0x6a, 0x50, 0x30, 30));
    }
    p.drawPolygon(diamond);
  }
  p.restore();
}

// A card's name on its title plate: one line while it reads large enough, else two.
void titleText(QPainter& p, const QRectF& box, const QString& name) {
  const QFont one = fittedSerif(name, box.width(), 42, 30, true);
  // Looks for the space nearest the middle; on a tie the earlier one stays. "Ring of Fire" has
  // middle 6 and spaces at 4 and 7, so it splits at 7 into "Ring of" and "Fire".
  const qsizetype middle = name.size() / 2;
  qsizetype split = -1;
  for (qsizetype i = 0; i < name.size(); ++i)
    if (name[i] == ' ' && (split < 0 || std::abs(i - middle) < std::abs(split - middle))) split = i;
  // A name without a space cannot be split, so it stays on one line and is fitted again with 20
  // instead of 30 as the last size.
  if (QFontMetricsF(one).horizontalAdvance(name) <= box.width() || split < 0) {
    drawLabel(p, box, name, split < 0 ? fittedSerif(name, box.width(), 42, 20, true) : one, Qt::AlignHCenter);
    return;
  }
  const QString first = name.left(split), second = name.mid(split + 1);
  // Both halves are measured in the same font, and the wider one decides the size for both, so the
  // two lines match.
  const QFont probe = serif(30, true);
  const QString wider =
      QFontMetricsF(probe).horizontalAdvance(first) > QFontMetricsF(probe).horizontalAdvance(second) ? first : second;
  const QFont two = fittedSerif(wider, box.width(), 30, 20, true);
  // In a box 64 high the rows run from 3 to 33 and from 31 to 61; the small overlap draws the
  // lines together.
  const qreal half = box.height() / 2;
  drawLabel(p, QRectF(box.left(), box.top() + 3, box.width(), half - 2), first, two, Qt::AlignHCenter);
  drawLabel(p, QRectF(box.left(), box.top() + half - 1, box.width(), half - 2), second, two, Qt::AlignHCenter);
}

// Action points: a blue gem holding the figure.
void actionGem(QPainter& p, const QPointF& centre, qreal radius, int action) {
  p.save();
  // The highlight sits up and to the left. The far rim is about 1.46 radii from it, beyond the
  // gradient's 1.3, so the lower right reaches the darkest tone.
  QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
  g.setColorAt(0, kApGem.lighter(170));
  g.setColorAt(0.5, kApGem);
  g.setColorAt(1, kApGem.darker(200));
  p.setPen(QPen(kGoldDark, std::max<qreal>(1.2, radius * 0.14)));
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.setPen(Qt::white);
  p.setFont(figures(int(radius * 1.25)));
  p.drawText(QRectF(centre - QPointF(radius, radius), QSizeF(radius * 2, radius * 2)), Qt::AlignCenter,
             QString::number(action));
  p.restore();
}

// The button that opens the card's details: an eye on a light disc in a gold ring.
void eyeButton(QPainter& p, const QRectF& button) {
  p.save();
  const QPointF c = button.center();
  const qreal r = button.width() / 2;
  QRadialGradient face(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  face.setColorAt(0, QColor(0xff, 0xfd, 0xf4));
  face.setColorAt(1, kParchment);
  p.setPen(QPen(QColor(0xe0, 0xb4, 0x3a), 2));
  p.setBrush(face);
  // Half of the 2 wide ring lies outside the ellipse; taking 1.1 off the radius keeps it within
  // the button.
  p.drawEllipse(c, r - 1.1, r - 1.1);
  p.restore();
  drawEye(p, c, r * 1.45);
}

// An item with an empty element label gets the kind's name alone, without a dangling dot.
QString kindLine(const CatalogueItem& item) {
  const QString element = elementLabel(item);
  return element.isEmpty() ? kindName(item.type) : kindName(item.type) + QString(" \u00b7 ") + element;
}

QFont spaced(QFont font, qreal spacing) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

}  // namespace

QImage smallCard(const CatalogueItem& item) {
  // A new QImage holds uninitialised pixels and this format has no alpha, so the fill must come
  // before any painting.
  QImage image(kSmallCardSize, QImage::Format_RGB32);
  image.fill(kInkDeep);  // what shows round the rounded corners: the card lists' own dark ground
  QPainter p(&image);
  setUp(p);
  const QColor kind = typeColour(item.type);
  // The half pixel offset lets the 1 wide outline end exactly on the edges of the 300 x 67
  // picture.
  kindFrame(p, QRectF(0.5, 0.5, 299, 66), 8, kind);
  parchmentPanel(p, QRectF(3.5, 3.5, 293, 60), 5, quint32(item.id));

  const QRectF window(6, 6, 55, 55);
  artWindow(p, window, 3, 2, item);
  elementMedallion(p, window.bottomRight() - QPointF(3, 3), 8.5, elementOf(item));

  const QRectF nameBox(68, 5, 148, 25);
  p.setPen(kText);
  drawLabel(p, nameBox, item.nameEn, fittedSerif(item.nameEn, nameBox.width(), 20, 14, true), Qt::AlignLeft);

  drawEmblem(p, item.type, QRectF(68, 31, 14, 14), kind);
  p.setPen(kind.darker(160));
  const QString line = kindLine(item);
  p.setFont(spaced(serif(11, true), 0.6));
  // The text is cut with the metrics of the spaced font just set; measuring before setFont would
  // give the wrong width.
  p.drawText(QRectF(85, 30, 130, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(p.font()).elidedText(line, Qt::ElideRight, 130));
  levelPips(p, QPointF(74, 54), item.level, 5, 12);

  inkPlate(p, kEyeTab, 5, 1);
  actionGem(p, kActionGemCentre, 10, item.action);
  p.setPen(kGold);
  p.setFont(serif(10, true));
  p.drawText(QRectF(222, 27, 30, 12), Qt::AlignCenter, "AP");
  eyeButton(p, kEyeButton);
  return image;
}

QImage largeCard(const CatalogueItem& item) {
  QImage image(kLargeCardSize, QImage::Format_RGB32);
  QPainter p(&image);
  setUp(p);
  // From here on, coordinates are in the 480 x 560 design. The scales differ, about 0.577 across
  // and 0.741 down, so a circle of radius 36 becomes 20.8 by 26.7 pixels; the popup's 0.83 x 0.65
  // makes it almost round again.
  p.scale(kLargeCardSize.width() / kLargeCardDesign.width(), kLargeCardSize.height() / kLargeCardDesign.height());
  inkGround(p, QRectF(QPointF(0, 0), kLargeCardDesign));
  const QColor kind = typeColour(item.type);
  kindFrame(p, QRectF(6, 6, 468, 548), 26, kind);
  parchmentPanel(p, QRectF(20, 20, 440, 520), 16, quint32(item.id) * 7u);

  // The title plate between the action gem and the kind's medallion.
  const QRectF plate(34, 32, 412, 64);
  inkPlate(p, plate, 14, 2.5);
  // titleText sets no pen, so the name takes its colour from here.
  p.setPen(kGold);
  titleText(p, QRectF(106, 32, 262, 64), item.nameEn);
  actionGem(p, QPointF(62, 64), 36, item.action);
  const QPointF medal(418, 64);
  p.setPen(QPen(kGoldDark, 4));
  QRadialGradient disc(medal - QPointF(10, 10), 44);
  disc.setColorAt(0, kind.lighter(150));
  disc.setColorAt(1, kind.darker(180));
  p.setBrush(disc);
  p.drawEllipse(medal, 33, 33);
  drawEmblem(p, item.type, QRectF(medal - QPointF(23, 23), QSizeF(46, 46)), kind.lighter(130));

  const QRectF window(36, 108, 408, 290);
  artWindow(p, window, 7, 8, item);
  elementMedallion(p, QPointF(240, window.bottom()), 28, elementOf(item));

  p.setPen(kind.darker(170));
  p.setFont(spaced(serif(29, true), 2.5));
  p.drawText(QRectF(36, 426, 408, 34), Qt::AlignCenter, kindLine(item));
  p.setPen(kText);
  const QString effects = item.effectNames.join(QString(" \u00b7 "));
  drawLabel(p, QRectF(36, 460, 408, 44), effects, fittedSerif(effects, 404, 38, 24, false), Qt::AlignHCenter);
  // Starts 1.5 steps left of the centre: the diamonds stand at 189, 223, 257 and 291, evenly about
  // 240.
  levelPips(p, QPointF(240 - 1.5 * 34, 520), item.level, 13, 34);
  return image;
}

}  // namespace sandbox::art
