#include "LocalCacheURLLoader.h"

#include "CacheFile.h"
#include "LocalCacheSettings.h"
#include "platform/Files.h"

#include <QTimer>

namespace cache {

LocalCacheURLLoader::LocalCacheURLLoader(bool loadRemoteFileFirst)
    : workingDirectory_(LocalCacheSettings::workingDirectory()), loadRemoteFileFirst_(loadRemoteFileFirst) {}

void LocalCacheURLLoader::load(const platform::HttpRequest& request, Loaded loaded, Failed failed) {
  request_ = request;
  url_ = request.url.toString(QUrl::FullyEncoded);
  loaded_ = std::move(loaded);
  failed_ = std::move(failed);
  if (loadRemoteFileFirst_)
    remoteStep();
  else
    localStep();
}

void LocalCacheURLLoader::localStep() {
  const std::optional<QString> path = LocalCacheSettings::cachePath(url_, workingDirectory_);
  // Not an http address, or one whose file would lie outside the cache: ask it as it is.
  if (!path) {
    loadUncached();
    return;
  }
  if (CacheFile::present(*path)) {
    bool ok = false;
    const QByteArray bytes = platform::Files::read(*path, &ok);
    finish(ok, bytes, QStringLiteral("cannot read the cached copy"));
    return;
  }
  if (!_remoteFileChecked) {
    remoteStep();
    return;
  }
  finish(false, {}, QStringLiteral("no copy on the device"));
}

void LocalCacheURLLoader::remoteStep() {
  if (!LocalCacheSettings::cachePath(url_, workingDirectory_)) {
    loadUncached();
    return;
  }
  _remoteFileChecked = true;
  auto self = std::static_pointer_cast<LocalCacheURLLoader>(shared_from_this());
  CacheFile::download(request_, url_, workingDirectory_, [self] { self->localStep(); });
}

void LocalCacheURLLoader::loadUncached() {
  auto self = shared_from_this();
  platform::Http::send(
      request_,
      [self, loaded = loaded_](const platform::HttpReply& reply) {
        if (loaded) loaded(reply.body);
      },
      [self, failed = failed_](const QString& reason) {
        if (failed) failed(reason);
      });
}

void LocalCacheURLLoader::finish(bool ok, const QByteArray& bytes, const QString& reason) {
  auto self = shared_from_this();
  // Always later: a warm cache must not call back inside load().
  QTimer::singleShot(0, [self, ok, bytes, reason, loaded = loaded_, failed = failed_] {
    if (ok) {
      if (loaded) loaded(bytes);
    } else if (failed) {
      failed(reason);
    }
  });
}

}  // namespace cache
