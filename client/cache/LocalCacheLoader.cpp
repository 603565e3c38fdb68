#include "LocalCacheLoader.h"

#include "CacheFile.h"
#include "LocalCacheSettings.h"
#include "platform/Http.h"
#include "platform/PictureLoader.h"

#include <QTimer>

namespace cache {

LocalCacheLoader::LocalCacheLoader(bool loadRemoteFileFirst)
    : workingDirectory_(LocalCacheSettings::workingDirectory()), loadRemoteFileFirst_(loadRemoteFileFirst) {}

void LocalCacheLoader::load(const QString& url, Loaded loaded, Failed failed) {
  url_ = url;
  loaded_ = std::move(loaded);
  failed_ = std::move(failed);
  if (loadRemoteFileFirst_)
    remoteStep();
  else
    localStep();
}

void LocalCacheLoader::localStep() {
  const std::optional<QString> path = LocalCacheSettings::cachePath(url_, workingDirectory_);
  // Not an http address, or one whose file would lie outside the cache: load it as it is.
  if (!path) {
    loadUncached();
    return;
  }
  if (CacheFile::present(*path)) {
    auto self = std::static_pointer_cast<LocalCacheLoader>(shared_from_this());
    platform::PictureLoader::loadFile(
        *path,
        [self](const QPixmap& pixmap) {
          if (self->loaded_) self->loaded_(pixmap);
        },
        [self] {
          if (self->failed_) self->failed_();
        });
    return;
  }
  if (!_remoteFileChecked) {
    remoteStep();
    return;
  }
  fail();
}

void LocalCacheLoader::remoteStep() {
  if (!LocalCacheSettings::cachePath(url_, workingDirectory_)) {
    loadUncached();
    return;
  }
  _remoteFileChecked = true;
  platform::HttpRequest request;
  request.url = QUrl(url_);
  auto self = std::static_pointer_cast<LocalCacheLoader>(shared_from_this());
  CacheFile::download(request, url_, workingDirectory_, [self] { self->localStep(); });
}

void LocalCacheLoader::loadUncached() {
  auto self = std::static_pointer_cast<LocalCacheLoader>(shared_from_this());
  platform::PictureLoader::load(
      url_,
      [self](const QPixmap& pixmap) {
        if (self->loaded_) self->loaded_(pixmap);
      },
      [self] {
        if (self->failed_) self->failed_();
      });
}

void LocalCacheLoader::fail() {
  auto self = shared_from_this();
  QTimer::singleShot(0, [self, failed = failed_] {
    if (failed) failed();
  });
}

}  // namespace cache
