/*
 * Supplies the data side of the cache walk: load() records the request and callbacks, fetch()
 * picks the first step, and the overrides turn each outcome into a callback. Results of the walk
 * go through finish(), which posts them to the event loop, while an uncached address is answered
 * from the HTTP callbacks.
 */
#include "LocalCacheURLLoader.h"

#include "platform/Files.h"

#include <QTimer>

namespace cache {

LocalCacheURLLoader::LocalCacheURLLoader(QString workingDirectory, bool loadRemoteFileFirst)
    : CachedFetch(std::move(workingDirectory), loadRemoteFileFirst) {}

void LocalCacheURLLoader::load(const platform::HttpRequest& request, Loaded loaded, Failed failed) {
  request_ = request;
  url_ = request.url.toString(QUrl::FullyEncoded);
  loaded_ = std::move(loaded);
  failed_ = std::move(failed);
  fetch();
}

void LocalCacheURLLoader::readStored(const QString& path) {
  bool ok = false;
  const QByteArray bytes = platform::Files::read(path, &ok);
  // Only bytes that were read and then refused are discarded; a failed read skips the check and is
  // reported as a failure.
  if (ok && !keeps(bytes)) {
    discardStored(path);
    return;
  }
  finish(ok, bytes, QStringLiteral("cannot read the cached copy"));
}

bool LocalCacheURLLoader::keeps(const QByteArray& body) const { return !keep || keep(body); }

void LocalCacheURLLoader::reportUnkept(const QByteArray& body) { finish(true, body, {}); }

void LocalCacheURLLoader::noCopy() { finish(false, {}, QStringLiteral("no copy on the device")); }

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
  QTimer::singleShot(0, [self, ok, bytes, reason, loaded = loaded_, failed = failed_] {
    if (ok) {
      if (loaded) loaded(bytes);
    } else if (failed) {
      failed(reason);
    }
  });
}

}  // namespace cache
