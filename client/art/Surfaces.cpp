// Screen backgrounds, panels and the game's one button.
#include "Art.h"
#include "ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

// These functions paint the large surfaces of the screens straight onto a painter and keep no
// state between calls. paintScreenBackground and paintPanel choose a look by comparing a style
// string and fall back to a default for one they do not know; a panel style may carry a parameter
// after "equip:" or "bg:". Most full backgrounds start from the ink gradient and lattice painted
// here and add their own light on top. The entry points save and restore the painter, which lets
// the helpers between them leave pens and brushes changed.
void inkBackground(QPainter& p, const QRectF& r, const QColor& centre, qreal vig) {
  // The light sits a little above the middle. At 800 x 600 the diagonal is 1000, so the radius is
  // 600 around (400, 228); the farthest corner is about 546 away and comes close to the darkest
  // colour without quite reaching it.
  QRadialGradient g(r.center() - QPointF(0, r.height() * 0.12), std::hypot(r.width(), r.height()) * 0.6);
  g.setColorAt(0, centre);
  g.setColorAt(0.6, kInk);
  g.setColorAt(1, kInkDeep);
  p.fillRect(r, g);
  // A faint diamond lattice, like tooled leather, so large areas do not look empty.
  p.save();
  // The lattice lines start and end well outside r on both sides, so without the clip they would
  // be drawn over its neighbours.
  p.setClipRect(r);
  // A hairline: a scaled one-unit pen goes through the path stroker, some thirty
  // times slower over the whole screen (the fight board is scaled 1.02).
  QPen hairline(QColor(0xff, 0xdd, 0x88, 10), 1);
  hairline.setCosmetic(true);
  p.setPen(hairline);
  const qreal step = 46;
  // Starting one height to the left lets the slanted lines cover the lower left corner too. Each
  // line moves sideways by exactly the height, which makes it 45 degrees whatever the shape of r.
  // At 800 x 600 this gives 31 steps and 62 lines.
  for (qreal x = r.left() - r.height(); x < r.right(); x += step) {
    p.drawLine(QPointF(x, r.top()), QPointF(x + r.height(), r.bottom()));
    p.drawLine(QPointF(x + r.height(), r.top()), QPointF(x, r.bottom()));
  }
  p.restore();
  kit::vignette(p, r, vig);
}

void boardBackground(QPainter& p, const QRectF& r) {
  inkBackground(p, r, QColor(0x25, 0x30, 0x55), 0.55);
  // A glow of candle light along the top, where both players sit.
  QLinearGradient top(r.topLeft(), QPointF(r.left(), r.top() + 200));
  top.setColorAt(0, QColor(0xff, 0xc8, 0x60, 38));
  top.setColorAt(1, QColor(0xff, 0xc8, 0x60, 0));
  // The gradient above is also 200 long, so the glow has faded to nothing where this rectangle
  // stops. Changing one length without the other would leave a hard edge or a cut-off fade.
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 200), top);
}

void splashBackground(QPainter& p, const QRectF& r) {
  inkBackground(p, r, QColor(0x33, 0x3c, 0x6a), 0.7);
  // The same centre as the ink gradient uses, so that the halo lies on its brightest spot. Keep
  // the two offsets equal.
  QRadialGradient halo(r.center() - QPointF(0, r.height() * 0.12), r.height() * 0.45);
  halo.setColorAt(0, QColor(0xff, 0xdd, 0x80, 60));
  halo.setColorAt(1, QColor(0xff, 0xdd, 0x80, 0));
  p.fillRect(r, halo);
}

// Unlike the ink backgrounds this lets what is already painted show through: an alpha of 170
// covers about two thirds of it, 200 about 78 percent.
void veil(QPainter& p, const QRectF& r, int alpha) { p.fillRect(r, QColor(0x05, 0x08, 0x12, alpha)); }

void versusBackground(QPainter& p, const QRectF& r) {
  veil(p, r, 200);
  // Two beams meeting in the middle: the player's blue, the opponent's red.
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(0x30, 0x60, 0xd0, 90));
  // Both colours are fully transparent between 0.48 and 0.52, so blue and red do not mix. On a
  // width of 800 that leaves the strip from 384 to 416 with the veil alone.
  g.setColorAt(0.48, QColor(0x30, 0x60, 0xd0, 0));
  g.setColorAt(0.52, QColor(0xd0, 0x30, 0x30, 0));
  g.setColorAt(1, QColor(0xd0, 0x30, 0x30, 90));
  p.fillRect(r, g);
}

void resultBackground(QPainter& p, const QRectF& r, bool won) {
  inkBackground(p, r, won ? QColor(0x40, 0x3a, 0x20) : QColor(0x30, 0x14, 0x18), 0.7);
  QRadialGradient rays(r.center() - QPointF(0, r.height() * 0.15), r.height() * 0.6);
  const QColor c = won ? QColor(0xff, 0xdd, 0x40) : QColor(0xc0, 0x20, 0x20);
  // The colour is rebuilt from its parts because c is opaque, and the glow needs the same hue at
  // two alphas.
  rays.setColorAt(0, QColor(c.red(), c.green(), c.blue(), 70));
  rays.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
  p.fillRect(r, rays);
}

// An empty equipment slot: a round badge for its kind in the first 75 px and an inset where the card goes.
void equipSlot(QPainter& p, const QRectF& r, const QString& label, const QString& icon) {
  // The badge is 60 units in size whatever the slot's height, and just its vertical place adapts:
  // a slot 67 high puts it 3.5 below the top. It ends at 66, which leaves 9 units before the card
  // area.
  const QRectF badge(r.left() + 6, r.top() + (r.height() - 60) / 2, 60, 60);
  // One unit less than the border's radius of 30, so the disc's edge is tucked under the gold.
  kit::disc(p, badge.center(), 29, QColor(0x3a, 0x48, 0x78), QColor(0x10, 0x16, 0x2c));
  kit::goldBorder(p, badge, 30, 2.5);
  const QRectF card(r.left() + 75, r.top(), r.width() - 75, r.height());
  p.save();
  p.setPen(QPen(QColor(0xff, 0xdd, 0x88, 110), 1.5, Qt::DashLine));
  p.setBrush(QColor(0x05, 0x08, 0x14, 150));
  p.drawRoundedRect(card.adjusted(1, 1, -1, -1), 8, 8);
  p.restore();
  kit::centredText(p, card, label, 24, QColor(0xff, 0xe8, 0xa8, 170), false);
  // An icon name with no picture is an expected case: the badge then shows the first letter of the
  // label instead.
  if (hasPicture(icon))
    p.drawPixmap(badge.toRect(), picture(icon, badge.size()));
  else
    kit::centredText(p, badge, label.left(1), 30, kGold);
}

}  // namespace

// Styles are matched exactly, including case. An unknown name is no error and gets the plain ink
// background of the last branch.
void paintScreenBackground(QPainter& p, const QRectF& r, const QString& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (style == "board")
    boardBackground(p, r);
  else if (style == "splash")
    splashBackground(p, r);
  else if (style == "menu")
    inkBackground(p, r, QColor(0x2c, 0x38, 0x64), 0.6);
  else if (style == "veil")
    veil(p, r, 170);
  else if (style == "versus")
    versusBackground(p, r);
  else if (style == "victory")
    resultBackground(p, r, true);
  else if (style == "defeat")
    resultBackground(p, r, false);
  else
    inkBackground(p, r, QColor(0x22, 0x2c, 0x50), 0.6);
  p.restore();
}

// The label is used by the "equip:" styles alone; the other styles ignore it.
void paintPanel(QPainter& p, const QRectF& r, const QString& style, const QString& label) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A fifth of the shorter side, at most 18: a panel 60 high gets 12, and from 90 upwards it stays
  // at 18. This keeps small panels from turning into pills.
  const qreal radius = std::min<qreal>(18, std::min(r.width(), r.height()) * 0.2);
  if (style == "inkpanel") {
    QPainterPath path;
    // Shadow, plate and border share this inset rectangle and radius; if one differed, the plate
    // would show past its border or leave a gap.
    path.addRoundedRect(r.adjusted(2, 2, -2, -2), radius, radius);
    kit::softShadow(p, path, 5, 80);
    kit::inkPlate(p, r.adjusted(2, 2, -2, -2), radius);
    kit::goldBorder(p, r.adjusted(2, 2, -2, -2), radius, 2);
  } else if (style == "slot") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x03, 0x05, 0x0c, 200));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 8, 8);
    // One unit further out than the fill and with a radius one larger, so the two corners stay
    // concentric and the border covers the fill's edge.
    kit::goldBorder(p, r.adjusted(1, 1, -1, -1), 9, 3);
  } else if (style == "clock") {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x08, 0x0c, 0x18));
    g.setColorAt(1, QColor(0x1c, 0x24, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A radius of half the height makes the ends full half circles.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() / 2, r.height() / 2);
    kit::goldBorder(p, r, r.height() / 2, 2);
  } else if (style == "track") {
    paintProgressTrack(p, r);
  } else if (style == "veil") {
    veil(p, r, 170);
  } else if (style == "banner") {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0x8a, 0x14, 0x1c, 0));
    // Only the outer 15 percent at each end fades. A banner 1000 wide is at full strength from 150
    // to 850.
    g.setColorAt(0.15, QColor(0x8a, 0x14, 0x1c, 230));
    g.setColorAt(0.85, QColor(0x8a, 0x14, 0x1c, 230));
    g.setColorAt(1, QColor(0x8a, 0x14, 0x1c, 0));
    p.fillRect(r, g);
    QLinearGradient line(r.topLeft(), r.topRight());
    line.setColorAt(0, QColor(0xff, 0xdd, 0x00, 0));
    line.setColorAt(0.5, kGold);
    line.setColorAt(1, QColor(0xff, 0xdd, 0x00, 0));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 2), line);
    p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), line);
  } else if (style.startsWith("equip:")) {
    // Drops the six characters of "equip:" and passes the rest on as the icon's name.
    equipSlot(p, r, label, style.mid(6));
  } else if (style.startsWith("bg:")) {
    // Drops "bg:" and hands over the rest. An unknown name after the prefix therefore gives plain
    // ink, while an unknown panel style without it gives parchment.
    paintScreenBackground(p, r, style.mid(3));
  } else {
    QPainterPath path;
    path.addRoundedRect(r.adjusted(3, 3, -3, -3), radius, radius);
    kit::softShadow(p, path, 6, 110);
    kit::parchment(p, r.adjusted(3, 3, -3, -3), radius);
    kit::goldBorder(p, r.adjusted(3, 3, -3, -3), radius, 3);
  }
  p.restore();
}

// The fill follows a fixed order of precedence: disabled, then pressed, then selected, then
// normal. The shape does not look at enabled, so a disabled button that is selected is grey but
// still sunk in and rimmed.
void paintButton(QPainter& p, const QRectF& r, bool pressed, bool enabled, bool selected) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal radius = std::min<qreal>(16, r.height() * 0.3);
  // A selected button stays pressed in.
  const bool down = pressed || selected;
  // When up, the plate stops 5 short of the bottom, which leaves 3 units for the edge drawn below
  // it.
  const QRectF plate = r.adjusted(2, 2, -2, down ? -2 : -5);
  // For a button from 0 to 50 the face spans 2 to 45 when up and 4 to 48 when down. The top sinks
  // by 2 and the face covers the place of the edge, while the bottom stays inside r.
  const QRectF face = plate.translated(0, down ? 2 : 0).adjusted(0, 0, 0, down ? -2 : 0);
  // The plate's edge, seen below the face when it is up.
  if (!down) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x28, 0x0c, 200));
    p.drawRoundedRect(plate.translated(0, 3), radius, radius);
  }
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  if (!enabled) {
    g.setColorAt(0, QColor(0xc8, 0xc2, 0xb4));
    g.setColorAt(1, QColor(0x8c, 0x86, 0x7a));
  } else if (pressed) {
    // Darker, yet light enough that dark and blue labels still read while the finger is down.
    g.setColorAt(0, QColor(0xc4, 0x98, 0x48));
    g.setColorAt(1, QColor(0x96, 0x6c, 0x28));
  } else if (selected) {
    // Lit from within: warmer and brighter than the plates beside it.
    g.setColorAt(0, QColor(0xff, 0xf4, 0xc0));
    g.setColorAt(0.55, QColor(0xff, 0xd0, 0x50));
    g.setColorAt(1, QColor(0xe0, 0x98, 0x20));
  } else {
    // Pale burnished gold: the dark labels and the boxes' blue ones (0x0044AA) both read on it.
    g.setColorAt(0, QColor(0xf6, 0xe0, 0x9e));
    g.setColorAt(0.5, QColor(0xde, 0xb8, 0x62));
    g.setColorAt(1, QColor(0xb4, 0x88, 0x36));
  }
  p.setPen(QPen(QColor(0x4a, 0x34, 0x10), 1.5));
  p.setBrush(g);
  p.drawRoundedRect(face, radius, radius);
  kit::goldBorder(p, face, radius, 2);
  if (selected && !pressed) {
    // A bright rim and an inner glow mark the chosen one.
    p.setBrush(Qt::NoBrush);
    // Three rings at insets 3, 5 and 7 with alphas 150, 105 and 60. Each pen is as wide as the
    // step between them, so they join into one fading glow. The radius shrinks with the inset to
    // keep the corners parallel, but not below 2.
    for (int i = 0; i < 3; ++i) {
      p.setPen(QPen(QColor(255, 250, 220, 150 - 45 * i), 2));
      const qreal in = 3 + 2 * i;
      p.drawRoundedRect(face.adjusted(in, in, -in, -in), std::max<qreal>(2, radius - in),
                        std::max<qreal>(2, radius - in));
    }
  }
  if (!down) {
    // A soft sheen on the upper half.
    QLinearGradient s(face.topLeft(), QPointF(face.left(), face.center().y()));
    s.setColorAt(0, QColor(255, 240, 200, 70));
    s.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(s);
    // Ends at the middle of the face, where the gradient reaches zero, so the sheen has no visible
    // lower edge.
    p.drawRoundedRect(face.adjusted(4, 3, -4, -face.height() / 2), radius * 0.7, radius * 0.7);
  }
  p.restore();
}

void paintSelectionHalo(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The radius is a little more than half the longer side, so the glow is cut off before it has
  // faded out. For a 100 x 100 halo the rim lies at 50 of 56, where the alpha is still near 97.
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.56);
  g.setColorAt(0, QColor(255, 236, 150, 235));
  g.setColorAt(0.78, QColor(255, 200, 60, 200));
  g.setColorAt(1, QColor(255, 200, 60, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 246, 200), 2.5));
  // The inset is just over half the pen's width, which keeps the ring inside r.
  p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
  p.restore();
}

// Paints the empty groove alone and takes no progress value. paintPanel also calls it for "track",
// so a change here shows there as well.
void paintProgressTrack(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x02, 0x04, 0x0a, 220));
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
  kit::goldBorder(p, r, r.height() / 2, 2);
  p.restore();
}

}  // namespace art
