#include "ContactSheet.h"

#include "CardArt.h"
#include "Palette.h"
#include "TransactionArt.h"

#include <QBuffer>

namespace sandbox::art {
namespace {

// How the client shows them: the card box scales the small picture by 1.35; the popup
// squeezes the large one by 0.83 x 0.65 and is itself shown at 1.25 x 1.2.
constexpr qreal kListScale = 1.35;
constexpr QSizeF kPopupScale{0.83 * 1.25, 0.65 * 1.2};
constexpr int kGap = 8;

QImage asServed(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 90);
  return QImage::fromData(bytes, "JPG");
}

QImage shown(const QImage& image, QSizeF scale) {
  return asServed(image).scaled(qRound(image.width() * scale.width()), qRound(image.height() * scale.height()),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Lays pictures out in rows of `columns` on the lists' dark ground.
QImage page(const QList<QImage>& pictures, int columns) {
  if (pictures.isEmpty()) return {};
  const QSize cell = pictures.front().size();
  const int rows = int((pictures.size() + columns - 1) / columns);
  QImage sheet(kGap + columns * (cell.width() + kGap), kGap + rows * (cell.height() + kGap), QImage::Format_RGB32);
  QPainter p(&sheet);
  inkGround(p, QRectF(sheet.rect()));
  for (int i = 0; i < pictures.size(); ++i)
    p.drawImage(kGap + (i % columns) * (cell.width() + kGap), kGap + (i / columns) * (cell.height() + kGap),
                pictures[i]);
  return sheet;
}

}  // namespace

QList<QImage> contactSheets() {
  QList<QImage> sheets;
  QList<QImage> small, large;
  for (const CatalogueItem& item : catalogue()) {
    small.push_back(shown(smallCard(item), {kListScale, kListScale}));
    large.push_back(shown(largeCard(item), kPopupScale));
  }
  // Pages small enough to look at without scaling them down.
  constexpr int kSmallPerPage = 2 * 9, kLargePerPage = 4 * 3;
  for (int i = 0; i < small.size(); i += kSmallPerPage) sheets.push_back(page(small.mid(i, kSmallPerPage), 2));
  for (int i = 0; i < large.size(); i += kLargePerPage) sheets.push_back(page(large.mid(i, kLargePerPage), 4));
  // The names the fight server sends, on the row's white ground and through the row's grey filter.
  QStringList names = {"large.spell.jpg", "large.attack.jpg", "small.P1.jpg", "small.P2.jpg", "large.unknown.jpg"};
  for (const CatalogueItem& item : catalogue()) names.push_back(QString("large.card%1.jpg").arg(item.id));
  QList<QImage> rows;
  for (const QString& name : names) {
    const qreal scale = name.startsWith("small.") ? 0.9 : 0.29;
    QImage cell(60, 60, QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter(&cell).drawImage(0, 0, shown(transactionPicture(name), {scale, scale}));
    rows.push_back(cell);
    rows.push_back(cell.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32));
  }
  sheets.push_back(page(rows, 16));
  return sheets;
}

}  // namespace sandbox::art
