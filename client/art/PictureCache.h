#pragma once
// The pictures drawn so far: kept in memory while their owner lives and, given
// a folder, on the device as well, so that a later start reads a picture back
// instead of drawing it again (a few hundred microseconds against tens of
// milliseconds for the card backs and the title). The owner names a folder per
// build, so a changed drawing is never read back stale. While caches exist,
// art::picture() goes through the newest one; without one it draws every time.
#include <QHash>
#include <QPixmap>
#include <QSizeF>
#include <QString>

namespace art {

class PictureCache {
 public:
  // An empty folder keeps the pictures in memory only. Sibling folders of
  // former builds are removed.
  explicit PictureCache(QString folder = {});
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  static PictureCache* current();
  QPixmap picture(const QString& name, const QSizeF& size);

 private:
  QString fileFor(const QString& key) const;
  QHash<QString, QPixmap> pictures_;
  QString folder_;
  PictureCache* previous_;
};

}  // namespace art
