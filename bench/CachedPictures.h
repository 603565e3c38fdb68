#pragma once
// Puts a small JPEG into the device cache for every card picture and portrait
// the fight benches show, as the start-up's pre-cache leaves it: no picture
// load of a bench then leaves the machine.
#include "cache/LocalCacheSettings.h"
#include "cache/NetClassFactory.h"
#include "catalogue/Catalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace benchdata {

inline QByteArray jpeg(const QSize& size, const QString& label) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(QColor(40, 50, 90));
  QPainter p(&img);
  p.setPen(Qt::white);
  p.drawText(img.rect(), Qt::AlignCenter, label);
  p.end();
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "JPEG");
  return bytes;
}

inline bool cachePicture(const cache::LocalCacheSettings& cache, const QString& url, const QByteArray& bytes) {
  const auto path = cache.cachePath(url);
  if (!path) return false;
  QDir().mkpath(QFileInfo(*path).path());
  QFile f(*path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Small pictures of the whole sandbox catalogue and the portraits of users 1 and 2,
// under the addresses the client builds from webBase and the catalogue release.
// Card pictures are 300 x 67, or cardSize where a bench holds many thousand cards.
inline bool cacheFightPictures(const cache::LocalCacheSettings& cache, const QString& webBase, const QString& releasedb,
                               const QSize& cardSize = QSize(300, 67)) {
  bool ok = true;
  for (const sandbox::CatalogueItem& it : sandbox::catalogue())
    ok &= cachePicture(cache, webBase + "/image/itemmin/" + QString::number(it.id) + ".jpg?" + releasedb,
                       jpeg(cardSize, it.nameEn));
  for (int user : {1, 2})
    ok &= cachePicture(cache, webBase + "/image/portrait/" + QString::number(user) + ".jpg?" + releasedb,
                       jpeg(QSize(400, 400), QString("Fighter %1").arg(user)));
  return ok;
}

}  // namespace benchdata
