// Small working pictures: the busy gear, the drag handle, the close button, dots, markers, bars, arrows.
#include "Art.h"
#include "ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art::kit {

namespace {

const QColor kDarkLine(0x20, 0x14, 0x04);

void gear(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const qreal outer = r.width() * 0.48, inner = r.width() * 0.36, hole = r.width() * 0.13;
  const int teeth = 10;
  QPainterPath g;
  // Each tooth takes 36 degrees: up to the outer radius at 12% of the step, flat until 42%, down
  // at 54%, then along the root. A tooth ends where the next one begins, so only the first needs a
  // moveTo.
  for (int i = 0; i < teeth; ++i) {
    const qreal a0 = 2 * M_PI * i / teeth;
    const qreal da = 2 * M_PI / teeth;
    auto pt = [&](qreal a, qreal rad) { return QPointF(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a)); };
    if (i == 0) g.moveTo(pt(a0, inner));
    g.lineTo(pt(a0 + da * 0.12, outer));
    g.lineTo(pt(a0 + da * 0.42, outer));
    g.lineTo(pt(a0 + da * 0.54, inner));
    g.lineTo(pt(a0 + da, inner));
  }
  g.closeSubpath();
  QPainterPath h;
  h.addEllipse(c, hole, hole);
  // The hole is cut before shading, so neither the shadow nor the fill covers the centre with its
  // own layer there.
  g = g.subtracted(h);
  softShadow(p, g, 2, 100);
  QRadialGradient fill(c - QPointF(outer * 0.3, outer * 0.35), outer * 1.4);
  fill.setColorAt(0, QColor(0xff, 0xf0, 0x9a));
  fill.setColorAt(0.5, kGold);
  fill.setColorAt(1, QColor(0x8a, 0x62, 0x10));
  outlined(p, g, fill, kDarkLine, 1.5);
  // Pen and brush stay changed from here on. That is harmless to other pictures because each
  // render creates its own painter.
  p.setPen(QPen(QColor(0x8a, 0x62, 0x10), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, inner * 0.7, inner * 0.7);
}

// The card list's drag handle. The list puts it half above its pane's top edge, centred 10 left of
// the pane's right edge: the knob is drawn lower and to the right, where it sits inside the pane
// on the top of the scroll bar's rail, like that rail's thumb.
void dragHandle(QPainter& p, const QRectF& r) {
  // Positions are written for a square of 50 units. At the registered size k is 1, which puts the
  // knob at (29.6, 33.6) with radius 6.6.
  const qreal k = r.width() / 50;
  const QPointF c(r.left() + 29.6 * k, r.top() + 33.6 * k);
  const qreal rad = 6.6 * k;
  disc(p, c, rad, QColor(0x3a, 0x46, 0x70), QColor(0x0c, 0x12, 0x24));
  goldBorder(p, QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), rad, 1.2 * k);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xdd, 0x88, 220));
  // Multiplying by dir mirrors one triangle into an up and a down arrow: the tip is 4.1 from the
  // centre and the base 1.1 at the natural size.
  for (int dir = -1; dir <= 1; dir += 2) {
    QPainterPath chevron;
    chevron.moveTo(c + QPointF(0, dir * rad * 0.62));
    chevron.lineTo(c + QPointF(rad * 0.42, dir * rad * 0.16));
    chevron.lineTo(c + QPointF(-rad * 0.42, dir * rad * 0.16));
    chevron.closeSubpath();
    p.drawPath(chevron);
  }
}

void closeButton(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  // At 60 wide the radius is 26.4, which leaves 3.6 around the disc for the shadow to fall into.
  const qreal rad = r.width() * 0.44;
  QPainterPath d;
  d.addEllipse(c, rad, rad);
  softShadow(p, d, 3, 120);
  disc(p, c, rad, QColor(0xe8, 0x50, 0x48), QColor(0x6a, 0x08, 0x0c));
  goldBorder(p, QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), rad, 3.5);
  const qreal k = rad * 0.42;
  // Both dark bars go down before the pale ones, so no dark edge cuts through the crossing. Widths
  // 9 and 5.5 leave a rim of 1.75 on each side.
  p.setPen(QPen(QColor(0x30, 0x00, 0x00), 9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
  p.drawLine(c + QPointF(k, -k), c + QPointF(-k, k));
  p.setPen(QPen(QColor(0xff, 0xf4, 0xe0), 5.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
  p.drawLine(c + QPointF(k, -k), c + QPointF(-k, k));
}

void dot(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark, bool ring) {
  const QPointF c = r.center();
  const qreal rad = r.width() * 0.42;
  QPainterPath d;
  d.addEllipse(c, rad, rad);
  softShadow(p, d, r.width() * 0.05, 120);
  if (ring) {
    // The next fight pulses out of a pale halo.
    QRadialGradient halo(c, r.width() * 0.5);
    // At 100 wide the halo is even out to 30, just under the edge of the shrunken disc at 33.6,
    // and fades to nothing at 50.
    halo.setColorAt(0.6, QColor(light.red(), light.green(), light.blue(), 120));
    halo.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(r);
  }
  // With a ring the disc shrinks to 80% so that the halo shows around it; the outline below must
  // use the same factor.
  disc(p, c, rad * (ring ? 0.8 : 1), light, dark);
  p.setPen(QPen(kDarkLine, r.width() * 0.05));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, rad * (ring ? 0.8 : 1), rad * (ring ? 0.8 : 1));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  // A glint above and left of the centre, on the side where the disc is lightest.
  p.drawEllipse(QRectF(c.x() - rad * 0.45, c.y() - rad * 0.55, rad * 0.45, rad * 0.3));
}

void crossedSwords(QPainter& p, const QRectF& r) {
  // Drawn on the next-fight dot: this is where the battle is.
  const QPointF c = r.center();
  const qreal L = r.width() * 0.26;
  // The sign mirrors the diagonal. Each blade is finished, dark edge and then steel, before the
  // next, so the second one visibly lies over the first.
  for (int s : {-1, 1}) {
    p.setPen(QPen(kDarkLine, r.width() * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-L * s, -L), c + QPointF(L * s, L));
    p.setPen(QPen(QColor(0xf4, 0xf8, 0xff), r.width() * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-L * s, -L), c + QPointF(L * s, L));
  }
}

void pennant(QPainter& p, const QRectF& r) {
  // Its pole is the left edge: the code puts the left edge at the middle of a clock.
  p.setPen(QPen(kDarkLine, 3, Qt::SolidLine, Qt::RoundCap));
  // Coordinates count from the origin and not from r, so this relies on the rectangle starting at
  // (0, 0), as the renderer passes it.
  p.drawLine(QPointF(2, 2), QPointF(2, r.height() - 1));
  QPainterPath flag;
  // The cloth ends at 62% of the height, 18.6 of 30, leaving bare pole below it.
  flag.moveTo(3, 2);
  flag.lineTo(r.width() - 1, r.height() * 0.3);
  flag.lineTo(3, r.height() * 0.62);
  flag.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(0xa0, 0xff, 0x90));
  g.setColorAt(1, QColor(0x10, 0x90, 0x28));
  outlined(p, flag, g, kDarkLine, 1.5);
}

void hurryBar(QPainter& p, const QRectF& r) {
  // No rounded ends: the code stretches it sideways to show the time left.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xa8, 0xe0, 0xff));
  g.setColorAt(0.5, QColor(0x30, 0x8c, 0xf0));
  g.setColorAt(1, QColor(0x10, 0x40, 0x9a));
  p.fillRect(r, g);
  // The bar is registered as fluid, so this highlight stays one unit thick whatever size is asked
  // for.
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), QColor(255, 255, 255, 160));
}

void progressBar(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
  g.setColorAt(0.5, kGold);
  g.setColorAt(1, QColor(0xa0, 0x70, 0x10));
  p.fillRect(r, g);
}

void arrow(QPainter& p, const QRectF& r, int dir) {
  // dir: 0 left, 1 right, 2 up, 3 down; 4 and 5 double up and down (first and last page).
  const QPointF c = r.center();
  const qreal rad = r.width() * 0.44;
  QPainterPath d;
  d.addEllipse(c, rad, rad);
  softShadow(p, d, 3, 100);
  disc(p, c, rad, QColor(0xfb, 0xf0, 0xcc), QColor(0xc4, 0x98, 0x44));
  goldBorder(p, QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), rad, 2.5);
  // Only the chevron is turned: the disc and its border are already painted, so their light comes
  // from the same side for each direction.
  p.save();
  p.translate(c);
  // The chevron is drawn pointing right. Positive angles turn clockwise on screen, so -90 points
  // up, and 3 and 5 fall through to 90, down.
  p.rotate(dir == 0 ? 180 : dir == 1 ? 0 : (dir == 2 || dir == 4) ? -90 : 90);
  const qreal k = rad * 0.5;
  // dx shifts the chevron along the direction it points, because the rotation is already in force.
  auto chevron = [&](qreal dx) {
    QPainterPath a;
    a.moveTo(-k * 0.55 + dx, -k);
    a.lineTo(k * 0.65 + dx, 0);
    a.lineTo(-k * 0.55 + dx, k);
    p.setPen(QPen(QColor(0x2a, 0x1e, 0x10), rad * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
  };
  // Two chevrons sit 0.7 k apart: at 64 wide, rad is 28.2 and k is 14.1, so they are about 9.9
  // apart.
  if (dir >= 4) {
    chevron(-k * 0.35);
    chevron(k * 0.35);
  } else {
    chevron(0);
  }
  p.restore();
}

}  // namespace

// The sizes are the natural ones that the painters' fixed pen widths are tuned to. With the last
// field false, the result is scaled to the asked size, and a request of other proportions
// stretches it. Assigning through [] replaces an entry already stored under the same name.
void addControls(Registry& r) {
  r["gear2"] = PictureArt{QSizeF(64, 64), gear, false};
  r["Scbt"] = PictureArt{QSizeF(50, 50), dragHandle, false};
  r["ExitBtn"] = PictureArt{QSizeF(60, 60), closeButton, false};
  // A registry painter takes only a painter and a rectangle, so small lambdas supply the colours
  // and the ring flag.
  r["dotgreen"] = PictureArt{
      QSizeF(44, 44),
      [](QPainter& p, const QRectF& q) { dot(p, q, QColor(0x9c, 0xff, 0x8a), QColor(0x10, 0x80, 0x20), false); },
      false};
  r["dotred"] = PictureArt{
      QSizeF(44, 44),
      [](QPainter& p, const QRectF& q) { dot(p, q, QColor(0xff, 0x8a, 0x7a), QColor(0x90, 0x10, 0x10), false); },
      false};
  r["dotgrey"] = PictureArt{
      QSizeF(44, 44),
      [](QPainter& p, const QRectF& q) { dot(p, q, QColor(0xe0, 0xe0, 0xe4), QColor(0x50, 0x54, 0x60), false); },
      false};
  r["GreenDot"] = PictureArt{QSizeF(100, 100),
                             [](QPainter& p, const QRectF& q) {
                               // The dot comes first, since its disc would cover the swords.
                               dot(p, q, QColor(0x9c, 0xff, 0x8a), QColor(0x10, 0x80, 0x20), true);
                               crossedSwords(p, q);
                             },
                             false};
  // A won fight: a red seal with a white tick, smaller than the next fight's dot.
  r["RedDot"] = PictureArt{
      QSizeF(60, 60),
      [](QPainter& p, const QRectF& q) {
        dot(p, q, QColor(0xff, 0x8a, 0x7a), QColor(0x90, 0x10, 0x10), false);
        QPainterPath tick;
        // The tick uses q's size but not its position, so it too needs a rectangle that starts at
        // the origin.
        tick.moveTo(q.width() * 0.3, q.height() * 0.52);
        tick.lineTo(q.width() * 0.45, q.height() * 0.66);
        tick.lineTo(q.width() * 0.7, q.height() * 0.36);
        p.setBrush(Qt::NoBrush);
        // The same path is stroked twice: 6 wide in dark, then 3.3 in white at the natural size,
        // which leaves a dark edge all round.
        p.setPen(QPen(kDarkLine, q.width() * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        p.setPen(QPen(QColor(0xff, 0xfa, 0xf0), q.width() * 0.055, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
      },
      false};
  r["greenl"] = PictureArt{QSizeF(28, 30), pennant, false};
  // Both bars are fluid: they are painted directly at the asked size instead of being scaled from
  // the natural one.
  r["bluel"] = PictureArt{QSizeF(150, 8), hurryBar, true};
  r["progress"] = PictureArt{QSizeF(8, 16), progressBar, true};
  r["arrowleft"] = PictureArt{QSizeF(100, 100), [](QPainter& p, const QRectF& q) { arrow(p, q, 0); }, false};
  r["arrowright"] = PictureArt{QSizeF(100, 100), [](QPainter& p, const QRectF& q) { arrow(p, q, 1); }, false};
  // The 2.5 border of the arrows is fixed in natural units, so it is relatively thicker on these
  // 64-unit buttons than on the 100-unit pair above.
  r["pageup"] = PictureArt{QSizeF(64, 64), [](QPainter& p, const QRectF& q) { arrow(p, q, 2); }, false};
  r["pagedown"] = PictureArt{QSizeF(64, 64), [](QPainter& p, const QRectF& q) { arrow(p, q, 3); }, false};
  r["pagetop"] = PictureArt{QSizeF(64, 64), [](QPainter& p, const QRectF& q) { arrow(p, q, 4); }, false};
  r["pagebottom"] = PictureArt{QSizeF(64, 64), [](QPainter& p, const QRectF& q) { arrow(p, q, 5); }, false};
}

}  // namespace art::kit
