/*
 * Sorts a catalogue item into an element and paints what goes with that element: a lit, textured
 * ground and a round medallion bearing a glyph. The item is only needed for elementOf and
 * elementLabel; the painters take the element itself, so a caller works it out once and passes it
 * on. Dark ground shades and bright glyph colours come from two separate tables, and a new element
 * needs an entry in both as well as a texture and a glyph. The texture and glyph helpers change
 * pen, brush and hints freely, relying on the save and restore in the two public painters.
 */
#include "Elements.h"

#include "MotifKit.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace sandbox::art {
namespace {

// The two ends of a radial gradient: lit at its centre, deep at its rim. The medallion's face uses
// deep alone, lightened for its bright end.
struct Ground {
  QColor lit, deep;
};

Ground groundOf(Element e) {
  // There is no default case, so a compiler can warn when a new element is left out; Mundane
  // leaves the switch and takes the colours after it.
  switch (e) {
    case Element::Fire: return {QColor(0xd8, 0x5a, 0x1c), QColor(0x3a, 0x08, 0x06)};
    case Element::Air: return {QColor(0x9c, 0xd4, 0xe8), QColor(0x1c, 0x3c, 0x5e)};
    case Element::Earth: return {QColor(0xa8, 0x8a, 0x4c), QColor(0x2e, 0x22, 0x12)};
    case Element::Light: return {QColor(0xff, 0xf0, 0xb0), QColor(0x8a, 0x62, 0x1c)};
    case Element::Shadow: return {QColor(0x6a, 0x3c, 0x8c), QColor(0x0c, 0x06, 0x16)};
    case Element::Time: return {QColor(0x4c, 0xb0, 0xa4), QColor(0x0a, 0x26, 0x2c)};
    case Element::Arcane: return {QColor(0x6a, 0x72, 0xe8), QColor(0x12, 0x10, 0x46)};
    case Element::Mundane: break;
  }
  return {QColor(0x6c, 0x7c, 0x94), QColor(0x16, 0x1c, 0x2c)};
}

// Element textures, drawn over the ground in the rectangle's own pixels.
void texture(QPainter& p, const QRectF& r, Element e, QRandomGenerator& random) {
  // One unit is a hundredth of the shorter side, so strokes keep their proportion at any size: in
  // a 200 x 300 rectangle s is 2, and a 1.5 * s line is 3 wide.
  const qreal s = std::min(r.width(), r.height()) / 100.0;
  // Takes fractions of the width and height, so positions stretch with the rectangle while sizes
  // follow s.
  auto at = [&](qreal fx, qreal fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
  switch (e) {
    case Element::Fire:  // rising embers
      for (int i = 0; i < 14; ++i)
        kit::glow(p, at(random.bounded(1.0), random.bounded(1.0)), (1.5 + random.bounded(2.5)) * s,
                  QColor(255, 190, 80), 200);
      break;
    case Element::Air:  // wind streaks
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 5; ++i) {
        // Only the start's x is random, within the left half; the heights are fixed at 0.1, 0.3
        // and so on to 0.9. In a square, a streak starting near the middle would end at about 110
        // units, and the clip of elementGround cuts it at the edge.
        const QPointF a = at(random.bounded(0.5), 0.1 + i * 0.2);
        QPainterPath w;
        w.moveTo(a);
        w.cubicTo(a + QPointF(20 * s, -6 * s), a + QPointF(40 * s, 6 * s), a + QPointF(60 * s, 0));
        p.setPen(QPen(QColor(255, 255, 255, 60), 2 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(w);
      }
      break;
    case Element::Earth:  // strata
      for (int i = 1; i < 5; ++i) {
        p.setPen(QPen(QColor(0x20, 0x14, 0x08, 60), 2 * s));
        // The layers lie at 0.65, 0.75, 0.85 and 0.95 of the height; odd ones rise 4 units towards
        // the right, even ones sink 3.
        const qreal y = r.top() + r.height() * (0.55 + i * 0.1);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y - (i % 2 ? 4 : -3) * s));
      }
      break;
    case Element::Light:  // rays from the centre, soft enough to need no antialiasing
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 55));
      for (int i = 0; i < 12; ++i) {
        // Twelve wedges 30 degrees apart, each 0.12 radian or about 7 degrees wide.
        const qreal a = i * M_PI / 6, b = a + 0.12;
        // A corner is at most 0.71 of the longer side away from the centre, so rays this long
        // reach past every corner and are cut by the clip.
        const qreal far = std::max(r.width(), r.height());
        p.drawPolygon(QPolygonF{r.center(), r.center() + QPointF(qCos(a), qSin(a)) * far,
                                r.center() + QPointF(qCos(b), qSin(b)) * far});
      }
      break;
    case Element::Shadow:  // mist low down
      for (int i = 0; i < 6; ++i)
        kit::glow(p, at(random.bounded(1.0), 0.8 + random.bounded(0.2)), 25 * s, QColor(150, 100, 190), 70);
      break;
    case Element::Time:  // faint dial rings
      p.setBrush(Qt::NoBrush);
      for (int i = 1; i <= 3; ++i) {
        // The radii are 18, 36 and 54 units; the last exceeds half the shorter side, so that ring
        // runs off the rectangle.
        p.setPen(QPen(QColor(200, 255, 240, 40), 1.5 * s, Qt::DashLine));
        p.drawEllipse(r.center(), 18.0 * i * s, 18.0 * i * s);
      }
      break;
    case Element::Arcane:  // stars
      for (int i = 0; i < 10; ++i)
        kit::sparkle(p, at(random.bounded(1.0), random.bounded(1.0)), (1.5 + random.bounded(2.0)) * s,
                     QColor(220, 225, 255, 200));
      break;
    case Element::Mundane:  // the grain of a forge wall
      for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 40), 1.2 * s));
        const qreal y = r.top() + r.height() * (i + 0.5) / 6;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
      }
      break;
  }
}

// The coordinates are fixed, so the caller must have mapped the 100 x 100 space onto its target
// first, and must restore the painter afterwards.
void glyph(QPainter& p, Element e) {  // in a 100 x 100 space, light on the medallion's dark face
  const QColor c = elementColour(e);
  p.setPen(kit::outline(3));
  switch (e) {
    case Element::Fire: kit::fire(p, QPointF(50, 84), 46, 70, 4); break;
    case Element::Air: {
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        // The gusts lie at 30, 50 and 70, and their straight parts shrink from 48 to 38 to 28
        // units.
        const qreal y = 30 + i * 20;
        w.moveTo(14 + i * 6, y);
        w.lineTo(62 - i * 4, y);
        // The arc's circle is centred 10 above the line's end, and -90 degrees is its lowest
        // point, so the curl starts exactly where the line stops.
        w.arcTo(QRectF(52 - i * 4, y - 20, 20, 20), -90, 240);
        kit::cord(p, w, 7, c);
      }
      break;
    }
    case Element::Earth:
      kit::fill(p, kit::polygon({{8, 84}, {38, 26}, {52, 48}, {64, 34}, {92, 84}}), c.lighter(130), c.darker(160), 3);
      kit::fill(p, kit::polygon({{38, 26}, {46, 42}, {40, 40}, {34, 46}}), Qt::white, c, 0);
      break;
    case Element::Light:
      kit::fill(p, kit::star(QPointF(50, 50), 44, 22, 12), c.lighter(120), c.darker(130), 3);
      kit::sphere(p, QPointF(50, 50), 17, c.lighter(110), 3);
      break;
    case Element::Shadow: {
      // The cutting disc is about 19 units off centre; 19 + 30 exceeds 36, so it breaks through
      // the rim and leaves a crescent open to the upper right.
      QPainterPath moon = kit::ellipse(QPointF(50, 50), 36, 36).subtracted(kit::ellipse(QPointF(66, 40), 30, 30));
      kit::fill(p, moon, c.lighter(140), c.darker(150), 3);
      break;
    }
    case Element::Time: {
      kit::fill(p, kit::polygon({{24, 12}, {76, 12}, {54, 50}, {76, 88}, {24, 88}, {46, 50}}), c.lighter(140),
                c.darker(140), 3);
      p.setPen(kit::outline(4));
      p.drawLine(QPointF(18, 12), QPointF(82, 12));
      p.drawLine(QPointF(18, 88), QPointF(82, 88));
      break;
    }
    case Element::Arcane: kit::fill(p, kit::star(QPointF(50, 50), 46, 13, 4), Qt::white, c, 3); break;
    case Element::Mundane: {  // an anvil
      kit::metal(p,
                 kit::polygon({{8, 30},
                               {76, 30},
                               {94, 22},
                               {88, 44},
                               {66, 50},
                               {60, 66},
                               {76, 80},
                               {24, 80},
                               {40, 66},
                               {34, 50},
                               {18, 46}}),
                 c, 3);
      break;
    }
  }
}

}  // namespace

// The order of the item's characteristics decides, not the order of the table: "air" before "fire"
// gives Air. The comparison is exact, including case, and "magic" is the word for Arcane.
Element elementOf(const CatalogueItem& item) {
  static const std::pair<const char*, Element> words[] = {
      {"fire", Element::Fire},     {"air", Element::Air},   {"earth", Element::Earth},  {"light", Element::Light},
      {"shadow", Element::Shadow}, {"time", Element::Time}, {"magic", Element::Arcane},
  };
  for (const QString& carac : item.caracs)
    for (const auto& [word, element] : words)
      if (carac == QLatin1String(word)) return element;
  return Element::Mundane;
}

QString elementLabel(const CatalogueItem& item) {
  switch (elementOf(item)) {
    case Element::Fire: return "FIRE";
    case Element::Air: return "AIR";
    case Element::Earth: return "EARTH";
    case Element::Light: return "LIGHT";
    case Element::Shadow: return "SHADOW";
    case Element::Time: return "TIME";
    case Element::Arcane: return "ARCANE";
    case Element::Mundane: break;
  }
  // The emptiness check has to come first, as front() must not be called on an empty list.
  return item.caracs.isEmpty() ? QString() : item.caracs.front().toUpper();
}

QColor elementColour(Element e) {
  switch (e) {
    case Element::Fire: return QColor(0xff, 0x7a, 0x2a);
    case Element::Air: return QColor(0xb8, 0xec, 0xff);
    case Element::Earth: return QColor(0xc0, 0x9a, 0x5a);
    case Element::Light: return QColor(0xff, 0xe6, 0x70);
    case Element::Shadow: return QColor(0xb8, 0x80, 0xe8);
    case Element::Time: return QColor(0x6c, 0xe0, 0xc8);
    case Element::Arcane: return QColor(0x9c, 0xa8, 0xff);
    case Element::Mundane: break;
  }
  return QColor(0xb4, 0xbe, 0xcc);
}

void elementGround(QPainter& p, const QRectF& rect, Element element, quint32 grain) {
  const Ground g = groundOf(element);
  p.save();
  // Intersecting keeps a clip the caller has already set, so the ground stays within both.
  p.setClipRect(rect, Qt::IntersectClip);
  // The light sits a tenth of the height above the middle. In a 100 x 100 square the radius is 72:
  // the lower corners, 78 away, are fully deep, while the upper ones, 64 away, are not quite.
  QRadialGradient light(rect.center() - QPointF(0, rect.height() * 0.1), std::max(rect.width(), rect.height()) * 0.72);
  light.setColorAt(0, g.lit);
  light.setColorAt(1, g.deep);
  p.fillRect(rect, light);
  // The same grain repeats the same scatter. Fire, Air, Shadow and Arcane draw from it; the other
  // textures are fixed.
  QRandomGenerator random(grain);
  texture(p, rect, element, random);
  p.restore();
}

void elementMedallion(QPainter& p, const QPointF& centre, qreal radius, Element element) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
  face.setColorAt(0, groundOf(element).deep.lighter(250));
  face.setColorAt(1, groundOf(element).deep);
  // The rim scales with the radius but has a floor: 2.8 at radius 20, and 1 instead of 0.7 at
  // radius 5.
  p.setPen(QPen(kGoldDark, std::max<qreal>(1, radius * 0.14)));
  p.setBrush(face);
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(kGold, std::max<qreal>(0.8, radius * 0.06)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius * 0.84, radius * 0.84);
  // The glyph's square has its corners 0.88 of the radius from the centre, so it stays within the
  // disc. At radius 40 the side is 50 and the glyph is drawn at half size.
  const qreal side = radius * 1.25;
  p.translate(centre - QPointF(side / 2, side / 2));
  p.scale(side / 100, side / 100);
  glyph(p, element);
  p.restore();
}

}  // namespace sandbox::art
