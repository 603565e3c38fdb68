/*
 * Chooses between plain and cache-aware loaders from two independently registered kinds, and gives
 * a cache-aware one the working directory the settings hold at that moment. The choice is made at
 * each create call, so initialize() and reset() affect only loaders created afterwards.
 */
#include "NetClassFactory.h"

#include "LocalCacheLoader.h"
#include "LocalCacheURLLoader.h"
#include "PlainLoaders.h"

namespace cache {

void NetClassFactory::initialize(LoaderKind loaderKind, URLLoaderKind urlLoaderKind) {
  loaderKind_ = loaderKind;
  urlLoaderKind_ = urlLoaderKind;
}

void NetClassFactory::reset() { initialize(LoaderKind::Plain, URLLoaderKind::Plain); }

std::shared_ptr<PictureLoaderBase> NetClassFactory::createLoader(bool loadRemoteFileFirst) const {
  if (loaderKind_ == LoaderKind::LocalCache)
    return std::make_shared<LocalCacheLoader>(settings_.workingDirectory(), loadRemoteFileFirst);
  // A plain loader has no stored copy to prefer, so loadRemoteFileFirst has no effect here.
  return std::make_shared<PlainPictureLoader>();
}

std::shared_ptr<DataLoaderBase> NetClassFactory::createURLLoader(bool loadRemoteFileFirst) const {
  if (urlLoaderKind_ == URLLoaderKind::LocalCache)
    return std::make_shared<LocalCacheURLLoader>(settings_.workingDirectory(), loadRemoteFileFirst);
  return std::make_shared<PlainDataLoader>();
}

}  // namespace cache
