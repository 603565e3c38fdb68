#include "LocalCacheLoader.h"

#include "platform/PictureLoader.h"

#include <QTimer>

namespace cache {

LocalCacheLoader::LocalCacheLoader(QString workingDirectory, bool loadRemoteFileFirst)
    : CachedFetch(std::move(workingDirectory), loadRemoteFileFirst) {}

void LocalCacheLoader::load(const QString& url, Loaded loaded, Failed failed) {
  url_ = url;
  request_ = {};
  request_.url = QUrl(url);
  loaded_ = std::move(loaded);
  failed_ = std::move(failed);
  fetch();
}

void LocalCacheLoader::readStored(const QString& path) {
  // Cut short or damaged: fetched again rather than failing at every start.
  forward(&platform::PictureLoader::loadFile, path, [this, path] { discardStored(path); });
}

void LocalCacheLoader::loadUncached() { forward(&platform::PictureLoader::load, url_, failed_); }

void LocalCacheLoader::forward(void (*load)(const QString&, Loaded, Failed), const QString& where, Failed failed) {
  // The callbacks keep this loader alive until one of them has run.
  auto self = shared_from_this();
  load(
      where,
      [self, loaded = loaded_](const QPixmap& pixmap) {
        if (loaded) loaded(pixmap);
      },
      [self, failed = std::move(failed)] {
        if (failed) failed();
      });
}

void LocalCacheLoader::noCopy() {
  auto self = shared_from_this();
  QTimer::singleShot(0, [self, failed = failed_] {
    if (failed) failed();
  });
}

}  // namespace cache
