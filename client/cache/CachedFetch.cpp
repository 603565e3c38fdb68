/*
 * Runs a load as two steps that hand over to each other: the local step reads a stored copy or
 * turns to the remote step, which downloads, stores and returns to the local step.
 * _remoteFileChecked, set before the request goes out, ends this loop: once it is true, a missing
 * or discarded copy leads to noCopy() instead of a second download.
 */
#include "CachedFetch.h"

#include "CacheFile.h"
#include "DataLoaderBase.h"
#include "LocalCacheSettings.h"
#include "PictureLoaderBase.h"

namespace cache {

template <class Base>
void CachedFetch<Base>::fetch() {
  if (loadRemoteFileFirst_)
    remoteStep();
  else
    localStep();
}

template <class Base>
void CachedFetch<Base>::localStep() {
  const std::optional<QString> path = LocalCacheSettings::cachePath(url_, workingDirectory_);
  // Not an http address, or one whose file would lie outside the cache.
  if (!path) {
    loadUncached();
    return;
  }
  if (CacheFile::present(*path)) {
    readStored(*path);
    return;
  }
  if (!_remoteFileChecked) {
    remoteStep();
    return;
  }
  noCopy();
}

template <class Base>
void CachedFetch<Base>::remoteStep() {
  if (!LocalCacheSettings::cachePath(url_, workingDirectory_)) {
    loadUncached();
    return;
  }
  _remoteFileChecked = true;
  auto self = this->shared_from_this();
  platform::Http::send(
      request_,
      [self, this](const platform::HttpReply& reply) {
        // An error page is not what the address holds: it is not stored.
        if (reply.status >= 200 && reply.status < 300) {
          if (!keeps(reply.body)) {
            reportUnkept(reply.body);
            return;
          }
          if (const auto path = LocalCacheSettings::cachePath(url_, workingDirectory_))
            CacheFile::store(*path, reply.body);
        }
        // Also reached after an error status or a failed store, where an older copy, if present,
        // still answers the load.
        localStep();
      },
      [self, this](const QString&) { localStep(); });
}

template <class Base>
void CachedFetch<Base>::discardStored(const QString& path) {
  CacheFile::discard(path);
  if (_remoteFileChecked)
    noCopy();
  else
    remoteStep();
}

template class CachedFetch<PictureLoaderBase>;
template class CachedFetch<DataLoaderBase>;

}  // namespace cache
