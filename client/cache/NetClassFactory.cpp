#include "NetClassFactory.h"

#include "LocalCacheLoader.h"
#include "LocalCacheURLLoader.h"
#include "PlainLoaders.h"

#include <optional>

namespace cache {

namespace {
std::optional<LoaderKind> gLoaderKind;
std::optional<URLLoaderKind> gURLLoaderKind;
}  // namespace

void NetClassFactory::initialize(LoaderKind loaderKind, URLLoaderKind urlLoaderKind) {
  gLoaderKind = loaderKind;
  gURLLoaderKind = urlLoaderKind;
}

std::shared_ptr<PictureLoaderBase> NetClassFactory::createLoader(bool loadRemoteFileFirst) {
  if (gLoaderKind == LoaderKind::LocalCache) return std::make_shared<LocalCacheLoader>(loadRemoteFileFirst);
  return std::make_shared<PlainPictureLoader>();
}

std::shared_ptr<DataLoaderBase> NetClassFactory::createURLLoader(bool loadRemoteFileFirst) {
  if (gURLLoaderKind == URLLoaderKind::LocalCache) return std::make_shared<LocalCacheURLLoader>(loadRemoteFileFirst);
  return std::make_shared<PlainDataLoader>();
}

void NetClassFactory::reset() {
  gLoaderKind.reset();
  gURLLoaderKind.reset();
}

}  // namespace cache
