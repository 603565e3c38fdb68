/*
 * Draws a small emblem for each item type, gives the type its frame colour and display name, and
 * draws the eye mark. drawEmblem maps a 100 x 100 space onto the box, sets a thin outline pen and
 * hands over to one shape function; the shapes rely on that space and pen, and leave their own
 * changes for its restore to undo. The colour table, the name table and the branches of drawEmblem
 * are keyed by the same type strings but kept separately, so a new type has to be added to each.
 * An unknown type still gets a result from all three: grey, its own name in capitals, and the
 * banner.
 */
#include "Emblems.h"

#include "MotifKit.h"
#include "Palette.h"

#include <QHash>
#include <QPainterPath>
#include <QRadialGradient>

namespace sandbox::art {
namespace {

// Emblems are drawn in a 100 x 100 space mapped onto the box.
void toUnitBox(QPainter& p, const QRectF& box) {
  // The shorter side sets the scale, which keeps emblems undistorted and centred: a 200 x 120 box
  // gives a scale of 1.2 and leaves 40 free on the left and right.
  const qreal side = std::min(box.width(), box.height());
  p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
  p.scale(side / 100.0, side / 100.0);
}

void spell(QPainter& p, const QColor& c) {
  p.setBrush(c.lighter(140));
  p.drawPath(kit::star(QPointF(50, 50), 44, 18, 8));
  p.setBrush(QColor(255, 250, 220));
  p.drawEllipse(QPointF(50, 50), 12, 12);
}

void weapon(QPainter& p, const QColor& c) {
  p.save();
  // Moving the origin to the middle first makes the rotation turn about it. The sword is described
  // upright, and -45 degrees swings its tip to the upper left, near (17.5, 17.5).
  p.translate(50, 50);
  p.rotate(-45);
  QPainterPath blade;
  blade.moveTo(-6, 14);
  blade.lineTo(-6, -34);
  blade.lineTo(0, -46);
  blade.lineTo(6, -34);
  blade.lineTo(6, 14);
  blade.closeSubpath();
  p.setBrush(QColor(215, 222, 232));
  p.drawPath(blade);
  p.setBrush(kGoldDark);
  p.drawRect(QRectF(-20, 14, 40, 7));
  p.setBrush(c.darker(150));
  p.drawRect(QRectF(-4, 21, 8, 20));
  p.setBrush(kGold);
  p.drawEllipse(QPointF(0, 44), 6, 6);
  p.restore();
}

void shield(QPainter& p, const QColor& c) {
  QPainterPath path;
  path.moveTo(14, 12);
  path.lineTo(86, 12);
  path.lineTo(86, 46);
  // The two curves mirror each other about x = 50 (86 with 14, 66 with 34), so their control
  // points must be changed in pairs.
  path.cubicTo(86, 72, 66, 86, 50, 94);
  path.cubicTo(34, 86, 14, 72, 14, 46);
  path.closeSubpath();
  p.setBrush(c);
  p.drawPath(path);
  p.setBrush(kGold);
  p.drawRect(QRectF(45, 18, 10, 66));
  p.drawRect(QRectF(22, 40, 56, 10));
}

void helmet(QPainter& p, const QColor& c) {
  QPainterPath dome;
  dome.moveTo(16, 70);
  // The curve peaks at y = 25, well short of its control points at 10, so the gold crest starting
  // at 18 stands 7 above the dome.
  dome.cubicTo(16, 10, 84, 10, 84, 70);
  dome.lineTo(70, 70);
  dome.lineTo(70, 88);
  dome.lineTo(30, 88);
  dome.lineTo(30, 70);
  dome.closeSubpath();
  p.setBrush(c.lighter(120));
  p.drawPath(dome);
  p.setBrush(kInkDeep);
  p.drawRect(QRectF(32, 48, 36, 8));
  p.setBrush(kGold);
  p.drawRect(QRectF(47, 18, 6, 30));
}

void amulet(QPainter& p, const QColor& c) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGoldDark, 4));
  // Arc angles count in sixteenths of a degree, anticlockwise from three o'clock. 200 to 340
  // degrees is the lower part of the circle, whose lowest stretch the pendant then covers.
  p.drawArc(QRectF(20, 2, 60, 60), 200 * 16, 140 * 16);
  // Back from the thick chain pen to the outline drawEmblem had set.
  p.setPen(QPen(kText, 2));
  p.setBrush(kGold);
  p.drawEllipse(QPointF(50, 66), 24, 24);
  p.setBrush(c);
  p.drawEllipse(QPointF(50, 66), 13, 13);
}

void armour(QPainter& p, const QColor& c) {
  QPainterPath path;
  path.moveTo(20, 16);
  path.lineTo(38, 10);
  path.cubicTo(42, 20, 58, 20, 62, 10);
  path.lineTo(80, 16);
  path.lineTo(88, 40);
  path.lineTo(76, 44);
  path.lineTo(74, 90);
  path.lineTo(26, 90);
  path.lineTo(24, 44);
  path.lineTo(12, 40);
  path.closeSubpath();
  p.setBrush(c);
  p.drawPath(path);
  p.setPen(QPen(kGold, 2));
  // Gives four bands, at 40, 52, 64 and 76.
  for (int y = 40; y <= 80; y += 12) p.drawLine(30, y, 70, y);
}

void gauntlet(QPainter& p, const QColor& c) {
  p.setBrush(c.lighter(115));
  // Fingers 11 wide at steps of 13 leave gaps of 2, and the outer two start 8 lower. Their lower
  // ends reach past y = 40, where the palm, drawn later, covers them.
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(26 + i * 13, 10 + (i == 0 || i == 3 ? 8 : 0), 11, 36), 5, 5);
  p.drawRoundedRect(QRectF(8, 40, 20, 12), 5, 5);
  p.drawRoundedRect(QRectF(24, 40, 54, 34), 8, 8);
  p.setBrush(kGoldDark);
  p.drawRect(QRectF(28, 74, 46, 18));
}

void ring(QPainter& p, const QColor& c) {
  p.setBrush(Qt::NoBrush);
  // The stroke itself is the band, covering radii 22.5 to 33.5; with no brush the middle stays
  // open.
  p.setPen(QPen(kGoldDark, 11));
  p.drawEllipse(QPointF(50, 60), 28, 28);
  p.setPen(QPen(kText, 2));
  p.setBrush(c.lighter(130));
  p.drawPath(kit::star(QPointF(50, 22), 16, 8, 4));
}

void boot(QPainter& p, const QColor& c) {
  QPainterPath path;
  path.moveTo(30, 8);
  path.lineTo(62, 8);
  path.lineTo(62, 60);
  path.lineTo(88, 70);
  path.lineTo(90, 90);
  path.lineTo(24, 90);
  path.lineTo(28, 60);
  path.closeSubpath();
  p.setBrush(c.darker(110));
  p.drawPath(path);
  p.setBrush(kGold);
  p.drawRect(QRectF(28, 8, 36, 8));
}

void orb(QPainter& p, const QColor& c) {
  // The gradient's centre lies up and left of the ball's, which puts the highlight there and the
  // darkest shade at the lower right.
  QRadialGradient glow(QPointF(42, 40), 40);
  glow.setColorAt(0, Qt::white);
  glow.setColorAt(0.3, c.lighter(150));
  glow.setColorAt(1, c.darker(160));
  p.setBrush(glow);
  p.drawEllipse(QPointF(50, 44), 34, 34);
  p.setBrush(kGoldDark);
  QPainterPath stand;
  stand.moveTo(30, 92);
  stand.lineTo(38, 74);
  stand.lineTo(62, 74);
  stand.lineTo(70, 92);
  stand.closeSubpath();
  p.drawPath(stand);
}

void banner(QPainter& p, const QColor& c) {
  p.setBrush(kGoldDark);
  p.drawRect(QRectF(18, 6, 6, 90));
  QPainterPath flag;
  flag.moveTo(24, 10);
  flag.lineTo(86, 10);
  flag.lineTo(74, 34);
  // The notch is halfway down the flag's edge, level with the centre of the star.
  flag.lineTo(86, 58);
  flag.lineTo(24, 58);
  flag.closeSubpath();
  p.setBrush(c);
  p.drawPath(flag);
  p.setBrush(kGold);
  p.drawPath(kit::star(QPointF(52, 34), 12, 5, 5));
}

}  // namespace

// The tables are built once, on the first call. The hash copies the colours, so these have to be
// declared before it; within this function their names hide the drawing functions spell, weapon
// and armour.
QColor typeColour(const QString& type) {
  static const QColor spell(0x8a, 0x52, 0xd0), weapon(0xc0, 0x3a, 0x30), armour(0x5a, 0x82, 0xb0),
      jewel(0x2e, 0xa0, 0x6c), artefact(0xd8, 0x8c, 0x24), guild(0xc0, 0x3c, 0x84);
  static const QHash<QString, QColor> colours = {{"spell", spell},       {"arm", weapon},  {"shield", armour},
                                                 {"head", armour},       {"body", armour}, {"gauntlet", armour},
                                                 {"feet", armour},       {"neck", jewel},  {"finger", jewel},
                                                 {"artefact", artefact}, {"guild", guild}};
  return colours.value(type, QColor(120, 120, 120));
}

QString kindName(const QString& type) {
  static const QHash<QString, QString> names = {{"spell", "SPELL"},       {"arm", "WEAPON"},  {"shield", "SHIELD"},
                                                {"head", "HELM"},         {"body", "ARMOUR"}, {"gauntlet", "GLOVES"},
                                                {"feet", "BOOTS"},        {"neck", "AMULET"}, {"finger", "RING"},
                                                {"artefact", "ARTEFACT"}, {"guild", "GUILD"}};
  return names.value(type, type.toUpper());
}

void drawEmblem(QPainter& p, const QString& type, const QRectF& box, const QColor& accent) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  toUnitBox(p, box);
  // The width is in emblem units, so in a 50 pixel box the outline is 1 pixel wide.
  p.setPen(QPen(kText, 2));
  // Matching is case-sensitive. "guild" has no branch of its own and reaches the banner through
  // the final else, as unknown types do.
  if (type == "spell")
    spell(p, accent);
  else if (type == "arm")
    weapon(p, accent);
  else if (type == "shield")
    shield(p, accent);
  else if (type == "head")
    helmet(p, accent);
  else if (type == "neck")
    amulet(p, accent);
  else if (type == "body")
    armour(p, accent);
  else if (type == "gauntlet")
    gauntlet(p, accent);
  else if (type == "finger")
    ring(p, accent);
  else if (type == "feet")
    boot(p, accent);
  else if (type == "artefact")
    orb(p, accent);
  else
    banner(p, accent);
  p.restore();
}

void drawEye(QPainter& p, const QPointF& centre, qreal width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A quadratic curve rises only half as far as its control point, so controls at 2 * h give lids
  // of height h. For a width of 100, h is 32 and the iris radius 30.4, just inside the lids.
  const qreal w = width / 2, h = width * 0.32;
  QPainterPath lid;
  lid.moveTo(centre.x() - w, centre.y());
  lid.quadTo(centre.x(), centre.y() - 2 * h, centre.x() + w, centre.y());
  lid.quadTo(centre.x(), centre.y() + 2 * h, centre.x() - w, centre.y());
  // Unlike the shapes, this pen keeps its width in the caller's units whatever the size of the
  // eye.
  p.setPen(QPen(kInkDeep, 2.5));
  p.setBrush(Qt::white);
  p.drawPath(lid);
  p.setBrush(kInk);
  p.drawEllipse(centre, h * 0.95, h * 0.95);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(centre + QPointF(-h * 0.3, -h * 0.3), h * 0.28, h * 0.28);
  p.restore();
}

}  // namespace sandbox::art
