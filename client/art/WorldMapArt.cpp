// The world map picture: three isles on an ink-blue sea, drawn from a fixed seed.
// The road of fights runs along the southern isle's beach and hills, crosses by
// ferry to the western isle's woods and towers, over the troll's bridge, and ends
// under the north-eastern mountains by the king's castle. The sea at the edges
// is the open sea the map lies on, so the picture has no visible end.
#include "Art.h"
#include "ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <random>

namespace art::kit {

namespace {

// The ink of the coastline, mountains, buildings, ship and bridge; trees, hills and the serpent
// carry line colours of their own, so a change here leaves those as they are.
const QColor kInkLine{0x2a, 0x1e, 0x10};
const QColor kSand{0xe8, 0xd5, 0xa2};
const QColor kGrass{0xb4, 0xae, 0x74};
const QColor kTree{0x3e, 0x5f, 0x2e};
// Fills the river strokes; the sea gradient and the shallows set their own blues in worldMap().
const QColor kWater{0x4f, 0x86, 0xa8};

// A coastline through the corners, each edge broken twice by a little wander of its own.
QPainterPath coast(std::mt19937& rng, const std::vector<QPointF>& corners) {
  // corners must hold at least one point, because the path starts from pts[n - 1]. Three points
  // come out for each corner, so the southern isle's 20 corners give 60.
  std::uniform_real_distribution<qreal> wander(-1, 1);
  std::vector<QPointF> pts;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
    // The edge turned by a right angle and just as long, so the wander scales with the edge. From
    // (250, 800) to (272, 735) the edge is about 69 long, and a break moves at most 12% of that,
    // about 8, to either side.
    const QPointF n(-(b - a).y(), (b - a).x());
    pts.push_back(a);
    for (qreal t : {1 / 3.0, 2 / 3.0}) pts.push_back(a + (b - a) * t + n * (0.12 * wander(rng)));
  }
  const std::size_t n = pts.size();
  QPainterPath path;
  // The points serve as control points and the curve runs through the midpoints between them. Two
  // neighbouring curves share the tangent at their midpoint, so the coast has no kinks, but it
  // cuts inside sharp corners instead of touching them. The last curve ends where this first move
  // began.
  path.moveTo((pts[n - 1] + pts[0]) / 2);
  for (std::size_t i = 0; i < n; ++i) path.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
  path.closeSubpath();
  return path;
}

// `at` lies a little above the foot of the crown: with size 6 the tip is 9 above it, the crown's
// base 1.2 below and the trunk's end 3.3 below. The callers draw shade from 0 to 1.
void tree(QPainter& p, const QPointF& at, qreal size, qreal shade) {
  QPainterPath crown;
  crown.moveTo(at + QPointF(0, -size * 1.5));
  crown.lineTo(at + QPointF(size * 0.8, size * 0.2));
  crown.lineTo(at + QPointF(-size * 0.8, size * 0.2));
  crown.closeSubpath();
  p.setPen(QPen(QColor(0x23, 0x36, 0x18), 0.8));
  p.setBrush(mix(kTree, QColor(0x6f, 0x8c, 0x3c), shade));
  p.drawPath(crown);
  p.setPen(QPen(QColor(0x4a, 0x32, 0x1a), 1.2));
  p.drawLine(at + QPointF(0, size * 0.2), at + QPointF(0, size * 0.55));
}

void forest(QPainter& p, std::mt19937& rng, const QPointF& c, qreal rx, qreal ry, int count) {
  std::uniform_real_distribution<qreal> u(-1, 1), s(0, 1);
  std::vector<QPointF> at;
  for (int i = 0; i < count; ++i) {
    // The square root spreads the trees evenly over the ellipse. A draw of 0.25 gives r = 0.5, so
    // a quarter of the trees falls within half the radius, which is a quarter of the area; without
    // the root they would crowd in the middle.
    const qreal a = u(rng) * M_PI, r = std::sqrt(s(rng));
    at.push_back(c + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r));
  }
  // Back to front, so the lower trees stand before the higher ones.
  std::sort(at.begin(), at.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  for (const QPointF& t : at) tree(p, t, 5.5 + 2 * s(rng), s(rng));
}

// Scatters the hills up to 40 sideways and 18 up or down from c. They are not sorted, so a later
// hill covers an earlier one where they overlap.
void hills(QPainter& p, std::mt19937& rng, const QPointF& c, int count) {
  std::uniform_real_distribution<qreal> u(-1, 1);
  for (int i = 0; i < count; ++i) {
    const QPointF at = c + QPointF(u(rng) * 40, u(rng) * 18);
    const qreal w = 18 + 6 * u(rng);
    QPainterPath h;
    h.moveTo(at + QPointF(-w, 0));
    // A quadratic curve rises to half the height of its control point: with w = 20 the control
    // point is 22 above the base and the summit 11.
    h.quadTo(at + QPointF(0, -w * 1.1), at + QPointF(w, 0));
    h.closeSubpath();
    p.setPen(QPen(QColor(0x6a, 0x5a, 0x30), 1.2));
    p.setBrush(QColor(0xa6, 0x9a, 0x5c));
    p.drawPath(h);
    p.setPen(QPen(QColor(0x6a, 0x5a, 0x30, 140), 1));
    // The slope stroke stays within the hill: at its ends the curve stands about 0.54 w and 0.41 w
    // high, above the stroke's 0.4 w and 0.15 w.
    p.drawLine(at + QPointF(w * 0.1, -w * 0.4), at + QPointF(w * 0.5, -w * 0.15));
  }
}

// `base` is the middle of the foot. The peak sits slightly to the right of it, and the light and
// the dark face meet in a ridge from the peak to 0.15 size right of the middle. Both faces are
// filled without a pen, so no line shows along that ridge.
void mountain(QPainter& p, const QPointF& base, qreal size) {
  const QPointF top = base + QPointF(size * 0.1, -size * 1.4);
  QPainterPath left, right;
  left.moveTo(base + QPointF(-size, 0));
  left.lineTo(top);
  left.lineTo(base + QPointF(size * 0.15, 0));
  left.closeSubpath();
  right.moveTo(top);
  right.lineTo(base + QPointF(size, 0));
  right.lineTo(base + QPointF(size * 0.15, 0));
  right.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc9, 0xbd, 0xa2));
  p.drawPath(left);
  p.setBrush(QColor(0x84, 0x77, 0x60));
  p.drawPath(right);
  QPainterPath snow;
  snow.moveTo(top);
  snow.lineTo(top + QPointF(-size * 0.36, size * 0.5));
  snow.lineTo(top + QPointF(-size * 0.1, size * 0.4));
  snow.lineTo(top + QPointF(size * 0.05, size * 0.55));
  snow.lineTo(top + QPointF(size * 0.32, size * 0.45));
  snow.closeSubpath();
  p.setBrush(QColor(0xfb, 0xf8, 0xef));
  p.drawPath(snow);
  // The brush must be off here: drawPath() fills an open path as if it were closed, which would
  // paint the whole mountain in the snow's colour. The outline stays open so that the foot has no
  // line.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInkLine, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath outline;
  outline.moveTo(base + QPointF(-size, 0));
  outline.lineTo(top);
  outline.lineTo(base + QPointF(size, 0));
  p.drawPath(outline);
}

void house(QPainter& p, const QPointF& at, qreal s) {
  p.setPen(QPen(kInkLine, 0.9));
  p.setBrush(QColor(0xef, 0xe4, 0xc8));
  // The walls reach from s above `at` to 0.4 s below it, so `at` is neither the foot nor the
  // middle. With s = 4.5 they are 9 wide and 6.3 high, and the roof's ridge is 9 above `at`.
  p.drawRect(QRectF(at + QPointF(-s, -s), QSizeF(2 * s, 1.4 * s)));
  QPainterPath roof;
  roof.moveTo(at + QPointF(-s * 1.3, -s));
  roof.lineTo(at + QPointF(0, -s * 2));
  roof.lineTo(at + QPointF(s * 1.3, -s));
  roof.closeSubpath();
  p.setBrush(QColor(0xa8, 0x3a, 0x22));
  p.drawPath(roof);
}

void village(QPainter& p, const QPointF& c) {
  // The offsets suit houses of size 4.5, whose roofs are 11.7 wide: the side neighbours stand 14
  // and 12 away from the first house. Larger houses would need wider offsets.
  const QPointF at[] = {{0, 0}, {14, 4}, {6, -10}, {-12, 6}};
  for (const QPointF& d : at) house(p, c + d, 4.5);
}

// `base` is the middle of the foot, and the tower rises 50 above it: 34 of wall and 16 of cap. The
// lit window comes last because the wall would cover it.
void tower(QPainter& p, const QPointF& base) {
  p.setPen(QPen(kInkLine, 1.2));
  p.setBrush(QColor(0x7a, 0x70, 0x8a));
  p.drawRect(QRectF(base + QPointF(-6, -34), QSizeF(12, 34)));
  QPainterPath cap;
  cap.moveTo(base + QPointF(-9, -34));
  cap.lineTo(base + QPointF(0, -50));
  cap.lineTo(base + QPointF(9, -34));
  cap.closeSubpath();
  p.setBrush(QColor(0x4a, 0x2a, 0x6a));
  p.drawPath(cap);
  p.setBrush(QColor(0xff, 0xd8, 0x60));
  p.drawRect(QRectF(base + QPointF(-2, -26), QSizeF(4, 6)));
}

void castle(QPainter& p, const QPointF& base) {
  p.setPen(QPen(kInkLine, 1.4));
  p.setBrush(QColor(0xd8, 0xcf, 0xbc));
  p.drawRect(QRectF(base + QPointF(-26, -26), QSizeF(52, 26)));
  // The left edges of the two towers, each 12 wide: they span -30 to -18 and 18 to 30, symmetric
  // about the base and overlapping the ends of the main wall.
  for (qreal x : {-30.0, 18.0}) {
    p.drawRect(QRectF(base + QPointF(x, -44), QSizeF(12, 44)));
    QPainterPath cap;
    cap.moveTo(base + QPointF(x - 2, -44));
    cap.lineTo(base + QPointF(x + 6, -58));
    cap.lineTo(base + QPointF(x + 14, -44));
    cap.closeSubpath();
    p.setBrush(QColor(0x2c, 0x3e, 0x7a));
    p.drawPath(cap);
    // Back to the stone colour, or the second tower's wall would be filled with the blue of the
    // first one's cap.
    p.setBrush(QColor(0xd8, 0xcf, 0xbc));
  }
  p.setBrush(QColor(0x4a, 0x32, 0x1a));
  p.drawRoundedRect(QRectF(base + QPointF(-6, -14), QSizeF(12, 14)), 5, 5);
  p.setPen(QPen(kInkLine, 1));
  // The pole stands on the middle of the left tower, -30 + 6 = -24. It starts at the top of the
  // wall and runs over the cap, whose tip is at -58, up to -70.
  p.drawLine(base + QPointF(-24, -44), base + QPointF(-24, -70));
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  QPainterPath flag;
  flag.moveTo(base + QPointF(-24, -70));
  flag.lineTo(base + QPointF(-8, -65));
  flag.lineTo(base + QPointF(-24, -60));
  p.drawPath(flag);
}

void ship(QPainter& p, const QPointF& at) {
  QPainterPath hull;
  hull.moveTo(at + QPointF(-22, 0));
  // `at` is on the deck line; the control point 14 below it gives a hull 7 deep.
  hull.quadTo(at + QPointF(0, 14), at + QPointF(24, 0));
  hull.closeSubpath();
  p.setPen(QPen(kInkLine, 1.2));
  p.setBrush(QColor(0x6a, 0x44, 0x22));
  p.drawPath(hull);
  p.drawLine(at, at + QPointF(0, -30));
  QPainterPath sail;
  sail.moveTo(at + QPointF(1, -28));
  sail.quadTo(at + QPointF(16, -16), at + QPointF(1, -4));
  sail.closeSubpath();
  p.setBrush(QColor(0xf4, 0xec, 0xd8));
  p.drawPath(sail);
}

void serpent(QPainter& p, const QPointF& at) {
  p.setPen(QPen(QColor(0x1e, 0x4a, 0x3a), 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0 to
  // 180 * 16 is the upper half of the ellipse: a hump. The three humps cover 64 from `at` to the
  // right, and the head follows at 70.
  for (int i = 0; i < 3; ++i) p.drawArc(QRectF(at + QPointF(i * 22, 0), QSizeF(20, 18)), 0, 180 * 16);
  p.setBrush(QColor(0x2e, 0x6a, 0x52));
  p.setPen(QPen(QColor(0x1e, 0x4a, 0x3a), 1.5));
  p.drawEllipse(at + QPointF(70, 4), 7, 5);
}

void compass(QPainter& p, const QPointF& c, qreal size) {
  p.setPen(QPen(QColor(0xe8, 0xd8, 0xa8, 200), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, size * 0.8, size * 0.8);
  p.drawEllipse(c, size * 0.62, size * 0.62);
  outlined(p, star(c, size, size * 0.2, 4), QColor(0xe8, 0xd8, 0xa8), QColor(0x5a, 0x42, 0x22), 1.2);
  // The origin moves to c before the turn, so the small star is built around (0, 0) and turns
  // about the compass's centre, not the picture's corner. Restoring afterwards keeps the letter
  // upright and in its place.
  p.save();
  p.translate(c);
  p.rotate(45);
  outlined(p, star(QPointF(0, 0), size * 0.55, size * 0.14, 4), QColor(0xc8, 0x2a, 0x2a), QColor(0x5a, 0x42, 0x22), 1);
  p.restore();
  centredText(p, QRectF(c.x() - 20, c.y() - size - 32, 40, 28), QStringLiteral("N"), 24, QColor(0xe8, 0xd8, 0xa8),
              true);
}

// Expects r to start at the origin and to measure 1000 by 1000. The sea follows r and the scatter
// its size, while isles, roads and buildings stand at fixed coordinates. Things drawn later cover
// earlier ones, so the order of the steps is part of the picture.
void worldMap(QPainter& p, const QRectF& r) {
  // One generator feeds the whole picture in sequence. Adding, dropping or moving a draw anywhere
  // changes what comes after it, coastlines and trees included.
  std::mt19937 rng(1187);
  // At a width of 1000 the radius is 620 while the corners are 707 from the centre, so the corners
  // take the last colour, kOpenSea.
  QRadialGradient sea(r.center(), r.width() * 0.62);
  sea.setColorAt(0, QColor(0x2a, 0x55, 0x78));
  sea.setColorAt(0.7, QColor(0x1d, 0x40, 0x60));
  sea.setColorAt(1, kOpenSea);
  p.fillRect(r, sea);
  // The margin of 30 keeps a wave inside the picture: a pair of arcs is 26 wide, so one that
  // starts at 970 ends at 996. It also requires r to be at least 60 in both directions, as a
  // distribution's lower bound must not exceed its upper one.
  std::uniform_real_distribution<qreal> ux(30, r.width() - 30), uy(30, r.height() - 30);
  p.setPen(QPen(QColor(0xd8, 0xe8, 0xf0, 45), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 220; ++i) {
    const QPointF a(ux(rng), uy(rng));
    p.drawArc(QRectF(a, QSizeF(14, 6)), 20 * 16, 140 * 16);
    p.drawArc(QRectF(a + QPointF(12, 0), QSizeF(14, 6)), 20 * 16, 140 * 16);
  }

  const QPainterPath south =
      coast(rng, {{250, 800}, {272, 735}, {322, 690}, {330, 615}, {348, 540}, {385, 535}, {405, 585},
                  {450, 600}, {525, 610}, {602, 640}, {665, 690}, {722, 742}, {762, 800}, {722, 862},
                  {640, 885}, {560, 910}, {470, 920}, {380, 910}, {300, 885}, {252, 852}});
  const QPainterPath west = coast(rng, {{168, 420},
                                        {148, 350},
                                        {168, 280},
                                        {208, 220},
                                        {268, 178},
                                        {340, 148},
                                        {420, 138},
                                        {482, 158},
                                        {528, 198},
                                        {546, 240},
                                        {546, 290},
                                        {520, 332},
                                        {470, 372},
                                        {420, 420},
                                        {372, 470},
                                        {320, 505},
                                        {258, 498},
                                        {200, 470}});
  const QPainterPath northEast = coast(rng, {{578, 230},
                                             {602, 160},
                                             {652, 100},
                                             {722, 68},
                                             {800, 52},
                                             {880, 58},
                                             {952, 90},
                                             {976, 160},
                                             {962, 252},
                                             {922, 332},
                                             {862, 392},
                                             {782, 432},
                                             {702, 442},
                                             {632, 422},
                                             {592, 372},
                                             {578, 300}});
  QPainterPath islets;
  islets.addEllipse(QPointF(885, 700), 34, 22);
  islets.addEllipse(QPointF(110, 150), 28, 18);
  islets.addEllipse(QPointF(660, 535), 14, 9);
  // A single path for all the land lets one fill, one clip and one contains() test serve the isles
  // and islets together.
  const QPainterPath land = south.united(west).united(northEast).united(islets);

  // Shallows around every coast, then sand, then the grass inside a beach's width.
  p.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so a width of 34 shows 17 out to sea and the next one, 16 wide,
  // shows 8. The sand fill hides the inner halves, which is why the strokes come first.
  p.setPen(QPen(QColor(0x3f, 0x72, 0x8e), 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(land);
  p.setPen(QPen(QColor(0x63, 0x98, 0xab), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(land);
  p.setPen(Qt::NoPen);
  p.setBrush(kSand);
  p.drawPath(land);
  p.save();
  // The clip halves the 26-wide sand stroke to a beach 13 wide inside the coast; drawPath() fills
  // first and strokes second, so the sand lies over the grass. Meadows, tufts and rivers are cut
  // at the shore by the same clip.
  p.setClipPath(land);
  QRadialGradient grass(QPointF(520, 480), 520);
  grass.setColorAt(0, kGrass);
  grass.setColorAt(1, QColor(0x9c, 0xa2, 0x64));
  p.setPen(QPen(kSand, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(grass);
  p.drawPath(land);
  // Meadows of lighter and darker grass, tufts and stones, so the land is not a flat fill.
  std::uniform_real_distribution<qreal> unit(0, 1);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 90; ++i) {
    const QPointF at(ux(rng), uy(rng));
    p.setBrush(i % 2 ? QColor(0xd0, 0xc8, 0x88, 60) : QColor(0x6e, 0x86, 0x40, 50));
    p.drawEllipse(at, 20 + 40 * unit(rng), 12 + 22 * unit(rng));
  }
  for (int i = 0; i < 2600; ++i) {
    const QPointF at(ux(rng), uy(rng));
    // The clip would hide points at sea anyway; the test spares their drawing. They still count in
    // i and have used up their two draws.
    if (!land.contains(at)) continue;
    if (i % 4 == 0) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xf0, 0xe6, 0xc0, 70));
      p.drawEllipse(at, 1.4, 1.0);
    } else {
      p.setPen(QPen(QColor(0x5a, 0x66, 0x2c, 110), 0.8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(at, at + QPointF(-1.5, -3));
      p.drawLine(at, at + QPointF(1.5, -3.2));
    }
  }
  // Rivers from the high ground to the sea.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kWater, 4, Qt::SolidLine, Qt::RoundCap));
  QPainterPath rivers;
  // The rivers end beyond the shore, for instance at (660, 890) where the coast runs near y = 879,
  // and the clip cuts them off there, so their mouths meet the sea without a gap.
  rivers.moveTo(880, 190);
  rivers.cubicTo(860, 260, 900, 320, 850, 420);
  rivers.moveTo(330, 170);
  rivers.cubicTo(360, 240, 330, 300, 380, 360);
  rivers.cubicTo(410, 400, 390, 440, 420, 470);
  rivers.moveTo(690, 720);
  rivers.cubicTo(660, 760, 690, 820, 660, 890);
  p.drawPath(rivers);
  p.restore();
  // Drawn after the clip is gone; under it just the inner half of the ink line would show. From
  // here on nothing is clipped, so what follows must be placed on land by its own coordinates.
  p.setPen(QPen(kInkLine, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(land);

  // Fields by the villages and lone trees about the isles.
  const QPointF farms[] = {{520, 820}, {600, 835}, {400, 780}, {330, 470}, {390, 460}, {640, 320}, {700, 300}};
  for (const QPointF& f : farms) {
    p.save();
    p.translate(f);
    p.rotate(-20 + 40 * unit(rng));
    for (int k = 0; k < 3; ++k) {
      // Strips 13 wide at steps of 15 leave gaps of 2 and span -22 to 21 about the farm's point,
      // so the random tilt of up to 20 degrees turns the field roughly about its middle.
      const QRectF field(k * 15 - 22, -8, 13, 18);
      p.setPen(QPen(QColor(0x7a, 0x62, 0x30, 160), 0.8));
      p.setBrush(k % 2 ? QColor(0xd8, 0xb8, 0x5a) : QColor(0x9a, 0xa8, 0x4a));
      p.drawRect(field);
      // With the top at -8 and the bottom at 10, the furrows fall at -4, 0, 4 and 8.
      for (qreal y = field.top() + 4; y < field.bottom(); y += 4)
        p.drawLine(QPointF(field.left() + 1, y), QPointF(field.right() - 1, y));
    }
    p.restore();
  }
  for (int i = 0; i < 400; ++i) {
    const QPointF at(ux(rng), uy(rng));
    // Trees are at most 7 in size, reaching 10.5 up and under 4 down, so land 14 above and below
    // keeps them off the upper and lower shores. Size and shade are drawn for accepted spots
    // alone, so a changed coast also alters the random draws that follow.
    if (land.contains(at) && land.contains(at + QPointF(0, 14)) && land.contains(at + QPointF(0, -14)))
      tree(p, at, 5 + 2 * unit(rng), unit(rng));
  }

  // The southern isle: a beach camp, the hills, a village and the witch's wood.
  forest(p, rng, QPointF(470, 655), 60, 28, 46);
  forest(p, rng, QPointF(300, 760), 30, 22, 14);
  hills(p, rng, QPointF(640, 760), 6);
  hills(p, rng, QPointF(590, 720), 4);
  village(p, QPointF(560, 800));
  village(p, QPointF(380, 810));
  // The western isle: the warden's forest, Morwen's tower, the ranger's hills.
  forest(p, rng, QPointF(310, 300), 80, 55, 90);
  forest(p, rng, QPointF(460, 300), 40, 40, 30);
  tower(p, QPointF(185, 335));
  hills(p, rng, QPointF(260, 420), 4);
  hills(p, rng, QPointF(430, 170), 3);
  village(p, QPointF(350, 440));
  // The north-east: the mountains and the king's castle under them.
  for (int i = 0; i < 9; ++i) mountain(p, QPointF(650 + i * 36, 170 + std::sin(i * 1.7) * 14), 30 + (i % 3) * 6);
  for (int i = 0; i < 6; ++i) mountain(p, QPointF(700 + i * 40, 118 + std::cos(i * 1.3) * 10), 24 + (i % 2) * 6);
  // After the mountains, so that the castle stands in front of them.
  castle(p, QPointF(890, 215));
  forest(p, rng, QPointF(720, 380), 60, 30, 40);
  village(p, QPointF(660, 290));
  hills(p, rng, QPointF(800, 350), 4);

  // The ferry's crossing and the troll's bridge.
  p.setPen(QPen(QColor(0xf0, 0xe6, 0xc0, 200), 2, Qt::DashLine, Qt::RoundCap));
  // Both ends are set by hand near the facing shores, whose corners include (348, 540) in the
  // south and (320, 505) in the west. The crossing, like the bridge below, must be moved along
  // with those coasts.
  p.drawLine(QPointF(352, 532), QPointF(318, 478));
  p.setPen(QPen(kInkLine, 1.4));
  p.setBrush(QColor(0x8a, 0x60, 0x38));
  // The strait lies between corners at x = 546 and x = 578; the deck runs from 536 to 584 and so
  // rests on both shores.
  p.drawRoundedRect(QRectF(536, 252, 48, 12), 3, 3);
  // Six planks, at 542, 550 and so on up to 582.
  for (qreal x = 542; x < 584; x += 8) p.drawLine(QPointF(x, 252), QPointF(x, 264));

  // Out at sea.
  ship(p, QPointF(200, 610));
  ship(p, QPointF(790, 560));
  serpent(p, QPointF(80, 880));
  compass(p, QPointF(880, 860), 54);
}

}  // namespace

// The size is the square that the fixed coordinates in worldMap() are written for, so the two must
// change together.
void addWorldMap(Registry& r) { r["worldmap"] = PictureArt{QSizeF(1000, 1000), worldMap, false}; }

}  // namespace art::kit
