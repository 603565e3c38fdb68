#pragma once
// What the face painters share: the look of one avatar, drawn from its number,
// the painters of its parts and a few drawing helpers. All in the 200 x 200
// square of a face.
#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace sandbox::art::face {

enum Race { Human = 1, Elf, Dwarf, Hobbit };
enum class Hair { Crop, Swept, Long, Bun, Curls, Braids, Hood, Mane };
enum class Outfit { Armour, Robe, Cloak, Leather, Waistcoat };

// How one avatar looks: who, which colours, which hair and clothes, the head's shape.
struct Look {
  bool woman = false;
  int race = Human;
  QColor skin, hair, iris, cloth, lips, glow;
  Hair hairStyle = Hair::Crop;
  Outfit outfit = Outfit::Robe;
  bool beard = false, stubble = false, circlet = false, helmet = false, earring = false, flower = false;
  bool freckles = false;
  // The head: centre, half width, half height, how wide the jaw stays, half the chin.
  QPointF c{100, 86};
  qreal hw = 34, hh = 44, jaw = 0.85, chin = 10;
  qreal part = 9;  // where a short cut is parted, right of the centre when positive
};

Look lookOf(int n);  // n 1..39

// The parts, in the order they are painted over each other.
void paintBackHair(QPainter& p, const Look& l);  // behind the head and shoulders
void paintBody(QPainter& p, const Look& l);      // neck and clothes
void paintBeard(QPainter& p, const Look& l);
void paintFrontHair(QPainter& p, const Look& l);
void paintHeadgear(QPainter& p, const Look& l);

inline const QColor kInkLine(40, 24, 16);  // the outline of skin and hair

QColor alpha(QColor c, int a);
// Fills a path, outlined when outline is valid.
void fill(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& outline = QColor(),
          qreal width = 1.5);
// Lit from light: lighter there, darker at radius.
QBrush shaded(const QColor& base, const QPointF& light, qreal radius);
// Lighter at top, darker at bottom.
QBrush falling(const QColor& base, qreal top, qreal bottom);
// Mirrors a path drawn on the right of the face's centre line onto the left.
QPainterPath mirrored(const QPainterPath& path, qreal cx);

}  // namespace sandbox::art::face
