#include "PictureCache.h"

#include "Art.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

namespace art {

namespace {

PictureCache* gCurrent = nullptr;

// A stored picture: a tag, its size, then its pixels as premultiplied ARGB32, so
// that reading one back is a copy, not a decode.
constexpr quint32 kTag = 0x43415231;  // "CAR1"
constexpr int kMaxSide = 8192;

QImage readStored(const QString& path, const QSize& expected) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QDataStream in(&f);
  quint32 tag = 0;
  qint32 w = 0, h = 0;
  in >> tag >> w >> h;
  if (in.status() != QDataStream::Ok || tag != kTag || QSize(w, h) != expected || w <= 0 || h <= 0 || w > kMaxSide ||
      h > kMaxSide)
    return {};
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  const qint64 bytes = qint64(img.bytesPerLine()) * h;
  if (img.isNull() || f.size() != f.pos() + bytes ||
      in.readRawData(reinterpret_cast<char*>(img.bits()), int(bytes)) != bytes)
    return {};
  return img;
}

void store(const QString& path, const QPixmap& pm) {
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Written whole or not at all: a start killed meanwhile leaves no broken picture.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  QDataStream out(&f);
  out << kTag << qint32(img.width()) << qint32(img.height());
  out.writeRawData(reinterpret_cast<const char*>(img.constBits()), int(qint64(img.bytesPerLine()) * img.height()));
  if (out.status() == QDataStream::Ok) f.commit();
}

}  // namespace

PictureCache::PictureCache(QString folder) : folder_(std::move(folder)), previous_(gCurrent) {
  gCurrent = this;
  if (folder_.isEmpty()) return;
  QDir dir(folder_);
  if (!dir.mkpath(".")) {
    folder_.clear();
    return;
  }
  QDir parent = dir;
  if (!parent.cdUp()) return;
  const QString own = dir.dirName();
  for (const QString& other : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (other != own) QDir(parent.filePath(other)).removeRecursively();
}

PictureCache::~PictureCache() {
  // Caches end in the reverse order of their making; one that ends early is skipped.
  if (gCurrent == this) {
    gCurrent = previous_;
  } else {
    for (PictureCache* c = gCurrent; c; c = c->previous_)
      if (c->previous_ == this) {
        c->previous_ = previous_;
        break;
      }
  }
}

PictureCache* PictureCache::current() { return gCurrent; }

QString PictureCache::fileFor(const QString& key) const {
  return folder_ + "/" + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex() + ".argb";
}

QPixmap PictureCache::picture(const QString& name, const QSizeF& size) {
  const QString key =
      name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
  const auto it = pictures_.constFind(key);
  if (it != pictures_.constEnd()) return *it;
  QPixmap pm;
  if (!folder_.isEmpty()) {
    const QImage stored = readStored(fileFor(key), pixelSize(name, size));
    if (!stored.isNull()) pm = QPixmap::fromImage(stored);
  }
  if (pm.isNull()) {
    pm = drawPicture(name, size);
    if (!folder_.isEmpty()) store(fileFor(key), pm);
  }
  // Card overlays and gears are asked for again and again; the rest is bounded.
  if (pictures_.size() > 400) pictures_.clear();
  pictures_.insert(key, pm);
  return pm;
}

}  // namespace art
