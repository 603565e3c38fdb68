#include "PortraitArt.h"

#include "Emblems.h"
#include "FaceArt.h"
#include "Palette.h"


namespace sandbox::art {
namespace {

// A thin double gold border around a picture of this size.
void goldFrame(QPainter& p, const QSizeF& size) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGoldDark, 4));
  p.drawRect(QRectF(QPointF(2, 2), size - QSizeF(4, 4)));
  p.setPen(QPen(kGold, 1.5));
  p.drawRect(QRectF(QPointF(5, 5), size - QSizeF(10, 10)));
}

}  // namespace

QImage portrait(int n) {
  QImage image(kPortraitSize, QImage::Format_RGB32);
  QPainter p(&image);
  p.save();
  p.translate(0, -5);  // the square face, a little off its top and bottom
  paintFace(p, n);
  p.restore();
  goldFrame(p, kPortraitSize);
  return image;
}

QImage avatar(int n) {
  QImage image(kAvatarSize, QImage::Format_RGB32);
  QPainter p(&image);
  p.save();
  p.scale(kAvatarSize.width() / 200.0, kAvatarSize.height() / 200.0);
  paintFace(p, n);
  p.restore();
  goldFrame(p, kAvatarSize);
  return image;
}

QImage boardPortrait(int n) {
  QImage image(kBoardPortraitSize, QImage::Format_RGB32);
  QPainter p(&image);
  // Shown at 0.45 across and 0.35 down: drawn 0.45 / 0.35 times taller than wide.
  const qreal sx = kBoardPortraitSize.width() / 200.0;
  const qreal sy = sx * 0.45 / 0.35;
  p.translate(0, kBoardPortraitSize.height() - 200 * sy);
  p.scale(sx, sy);
  paintFace(p, n);
  return image;
}

}  // namespace sandbox::art
