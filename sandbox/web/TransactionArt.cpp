#include "TransactionArt.h"

#include "Emblems.h"
#include "Palette.h"

#include <QCryptographicHash>

namespace sandbox::art {

QImage transactionPicture(const QString& name) {
  const int side = name.startsWith("small") ? 60 : name.startsWith("large") ? 200 : 100;
  const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
  const int index = quint8(digest[0]);
  static const char* const types[] = {"spell",    "arm",    "shield", "head",     "neck", "body",
                                      "gauntlet", "finger", "feet",   "artefact", "guild"};
  QImage image(side, side, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  inkGround(p, QRectF(image.rect()));
  p.setPen(QPen(kGold, std::max(1, side / 30)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(image.rect()).adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06));
  const QString type = QString::fromLatin1(types[index % 11]);
  drawEmblem(p, type, QRectF(image.rect()).adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2),
             typeColour(type));
  return image;
}

}  // namespace sandbox::art
