/*
 * Turns an avatar number into a finished Look and supplies the fill, gradient and mirror helpers
 * that the part painters build on. avatarLook splits the number into sex, race and variant; these
 * index fixed colour, hair and clothes tables, while a generator seeded from the number settles
 * the few remaining colours. The same number therefore gives the same face on each call, with no
 * state kept between calls beyond constant tables. The helpers work in the 200 x 200 space and
 * know nothing of the Look.
 */
#include "FaceKit.h"

#include "Palette.h"
#include "catalogue/Avatars.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace sandbox::art::face {
namespace {

// The bound comes from the array's own length, so a table can grow without a change here. Each
// call uses up one draw, so the order of calls is part of the result.
template <typename T, size_t N>
const T& pick(const T (&list)[N], QRandomGenerator& random) {
  return list[random.bounded(int(N))];
}

}  // namespace

// The variant indexes five-entry tables directly, without a modulo, so it must lie in 0..4. Each
// race case sets its own skin, hair, head and clothes over the shared defaults; a race other than
// Elf, Dwarf or Hobbit takes the default case.
Look lookOf(int n) {
  const AvatarLook avatar = avatarLook(n);
  const int v = avatar.variant;
  // The product is unsigned and wraps at 32 bits, so large numbers stay well defined; n = 1 seeds
  // with 2654435778.
  QRandomGenerator random(quint32(n) * 2654435761u + 17);
  Look l;
  l.woman = avatar.sex == 2;
  l.race = avatar.race;
  static const QColor kIris[] = {{70, 120, 190}, {60, 130, 80}, {110, 70, 40}, {140, 110, 50}, {110, 125, 140}};
  static const QColor kCloth[] = {{150, 30, 40},  {40, 70, 150},  {36, 96, 60},  {92, 50, 124},
                                  {28, 106, 118}, {164, 112, 36}, {112, 28, 52}, {64, 76, 104}};
  static const QColor kLips[] = {{196, 86, 96}, {170, 60, 80}, {206, 110, 110}, {150, 56, 70}};
  // Drawn for each race, though elves replace it below with a third draw. Moving or dropping this
  // draw would shift the lip colour of the avatars.
  l.iris = pick(kIris, random);
  // Neighbouring variants of one sex and race wear clearly different colours.
  l.cloth = kCloth[(n * 3 + v * 5) % 8];
  l.lips = pick(kLips, random);
  // The glow behind the head: avatars of one sex and race lie far apart on the colour wheel.
  l.glow = QColor::fromHsv((avatar.race * 50 + avatar.sex * 25 + v * 72) % 360, 120, 150);
  l.earring = l.woman && v % 2 == 1;
  // The sign picks the side: odd numbers part on the right, even ones on the left. Only the Crop
  // style reads it.
  l.part = n % 2 ? 9 : -9;
  switch (l.race) {
    case Elf: {
      static const QColor skins[] = {{250, 236, 224}, {242, 224, 196}, {228, 226, 236}, {222, 198, 160}};
      static const QColor hairs[] = {{236, 236, 242}, {246, 226, 160}, {204, 160, 72}, {34, 30, 44}, {172, 82, 40}};
      static const QColor eyes[] = {{80, 170, 110}, {130, 90, 180}, {80, 160, 200}, {190, 150, 50}};
      l.skin = skins[v % 4];
      // The offsets 1 and 3 keep a man and a woman of the same variant apart: at v = 4 she gets
      // entry 0 and he gets entry 2.
      l.hair = hairs[(v + (l.woman ? 1 : 3)) % 5];
      l.iris = pick(eyes, random);
      l.hw = 30, l.hh = 46, l.jaw = 0.7, l.chin = 6;
      l.hairStyle = l.woman ? (v == 1 ? Hair::Bun : Hair::Long)
                            : (v == 2   ? Hair::Swept
                               : v == 4 ? Hair::Hood
                                        : Hair::Long);
      // Women of variants 0, 1 and 3 wear one, and men of variants 0 and 2; the hooded man,
      // variant 4, goes without.
      l.circlet = l.woman ? v != 2 && v != 4 : v % 2 == 0 && v != 4;
      static const Outfit man[] = {Outfit::Robe, Outfit::Cloak, Outfit::Armour, Outfit::Robe, Outfit::Cloak};
      static const Outfit woman[] = {Outfit::Robe, Outfit::Cloak, Outfit::Robe, Outfit::Armour, Outfit::Robe};
      l.outfit = (l.woman ? woman : man)[v];
      break;
    }
    case Dwarf: {
      static const QColor skins[] = {{236, 188, 160}, {214, 160, 124}, {190, 134, 102}};
      static const QColor hairs[] = {{178, 62, 24}, {210, 112, 44}, {88, 54, 30}, {42, 32, 28}, {212, 208, 202}};
      l.skin = skins[(v + n) % 3];
      // Steps of two through five entries visit each colour once: for men, v = 0..4 gives 0, 2, 4,
      // 1, 3.
      l.hair = hairs[(v * 2 + (l.woman ? 1 : 0)) % 5];
      l.hw = 39, l.hh = 42, l.jaw = 0.95, l.chin = 16;
      l.c = QPointF(100, 90);
      l.beard = !l.woman;
      // Helmets go only to variants whose outfit below is Armour, so change the two together.
      l.helmet = l.woman ? v == 3 : v == 2 || v == 4;
      static const Hair womanHair[] = {Hair::Braids, Hair::Braids, Hair::Bun, Hair::Braids, Hair::Mane};
      l.hairStyle = l.woman ? womanHair[v] : (v % 2 ? Hair::Mane : Hair::Crop);
      static const Outfit man[] = {Outfit::Armour, Outfit::Leather, Outfit::Armour, Outfit::Cloak, Outfit::Armour};
      static const Outfit woman[] = {Outfit::Armour, Outfit::Leather, Outfit::Cloak, Outfit::Armour, Outfit::Robe};
      l.outfit = (l.woman ? woman : man)[v];
      break;
    }
    case Hobbit: {
      static const QColor skins[] = {{248, 216, 192}, {236, 192, 156}, {212, 166, 126}};
      static const QColor hairs[] = {{104, 64, 34}, {196, 150, 90}, {62, 42, 28}, {164, 74, 36}, {142, 92, 46}};
      l.skin = skins[(v + n) % 3];
      l.hair = hairs[(v + (l.woman ? 2 : 0)) % 5];
      l.hw = 36, l.hh = 39, l.jaw = 0.88, l.chin = 13;
      l.c = QPointF(100, 92);
      l.hairStyle = l.woman && v == 2 ? Hair::Bun : Hair::Curls;
      l.flower = l.woman && v != 2;
      l.freckles = v % 2 == 1;
      static const Outfit man[] = {Outfit::Waistcoat, Outfit::Cloak, Outfit::Waistcoat, Outfit::Leather,
                                   Outfit::Waistcoat};
      static const Outfit woman[] = {Outfit::Waistcoat, Outfit::Cloak, Outfit::Robe, Outfit::Waistcoat, Outfit::Cloak};
      l.outfit = (l.woman ? woman : man)[v];
      break;
    }
    default: {
      static const QColor skins[] = {{247, 222, 200}, {236, 196, 160}, {214, 166, 124}, {168, 116, 80}, {114, 76, 52}};
      static const QColor hairs[] = {{40, 28, 22},  {94, 58, 32},    {150, 86, 40},
                                     {162, 54, 28}, {224, 192, 122}, {188, 188, 194}};
      l.skin = skins[(v * 2 + n) % 5];
      l.hair = hairs[(v * 2 + (l.woman ? 1 : 0) + n) % 6];
      l.hw = l.woman ? 32 : 34, l.hh = l.woman ? 42 : 44, l.jaw = l.woman ? 0.76 : 0.9, l.chin = l.woman ? 8 : 12;
      static const Hair man[] = {Hair::Crop, Hair::Swept, Hair::Mane, Hair::Hood, Hair::Crop};
      static const Hair woman[] = {Hair::Long, Hair::Bun, Hair::Long, Hair::Hood, Hair::Swept};
      l.hairStyle = (l.woman ? woman : man)[v];
      l.beard = !l.woman && (v == 2 || v == 4);
      l.stubble = !l.woman && v == 1;
      // Freckles follow the chosen hair, so it must be set first. Only the entries with red 150
      // and 162 pass both tests.
      l.freckles = l.hair.red() > 140 && l.hair.blue() < 60;
      static const Outfit manOutfit[] = {Outfit::Armour, Outfit::Cloak, Outfit::Leather, Outfit::Robe, Outfit::Armour};
      static const Outfit womanOutfit[] = {Outfit::Robe, Outfit::Armour, Outfit::Cloak, Outfit::Robe, Outfit::Leather};
      l.outfit = (l.woman ? womanOutfit : manOutfit)[v];
      break;
    }
  }
  // Runs after the switch, so it narrows the women of each race on top of the race's own sizes: an
  // elf goes from 30 and 6 to 29 and 4.
  if (l.woman) l.hw -= 1, l.chin -= 2;
  return l;
}

QColor alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// The pen and brush stay set on the painter afterwards, so a caller that draws directly next has
// to choose its own.
void fill(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& outline, qreal width) {
  p.setPen(outline.isValid() ? QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
  p.setBrush(brush);
  p.drawPath(path);
}

QBrush shaded(const QColor& base, const QPointF& light, qreal radius) {
  QRadialGradient g(light, radius);
  g.setColorAt(0, base.lighter(118));
  g.setColorAt(0.6, base);
  g.setColorAt(1, base.darker(135));
  return g;
}

// Both ends share x = 0, so the colour depends on height alone and is the same across the whole
// width.
QBrush falling(const QColor& base, qreal top, qreal bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, base.lighter(125));
  g.setColorAt(1, base.darker(140));
  return g;
}

// The scale acts on a point first and the shift second, giving x' = 2 * cx - x. With cx = 100, x =
// 134 lands on 66.
QPainterPath mirrored(const QPainterPath& path, qreal cx) {
  QTransform t;
  t.translate(2 * cx, 0);
  t.scale(-1, 1);
  return t.map(path);
}

}  // namespace sandbox::art::face
