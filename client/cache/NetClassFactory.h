#pragma once
// Creates every loader one client uses for pictures and cached requests, of the
// kinds registered at launch (plain ones while nothing is registered), over
// that client's cache settings.
#include "DataLoaderBase.h"
#include "LocalCacheSettings.h"
#include "PictureLoaderBase.h"

#include <memory>

namespace cache {

enum class LoaderKind { Plain, LocalCache };
enum class URLLoaderKind { Plain, LocalCache };

class NetClassFactory {
 public:
  // Registering the kinds already registered changes nothing.
  void initialize(LoaderKind loaderKind, URLLoaderKind urlLoaderKind);
  void reset();  // back to nothing registered

  LocalCacheSettings& settings() { return settings_; }
  const LocalCacheSettings& settings() const { return settings_; }

  // A loader keeps the working directory it was created with.
  std::shared_ptr<PictureLoaderBase> createLoader(bool loadRemoteFileFirst = false) const;
  std::shared_ptr<DataLoaderBase> createURLLoader(bool loadRemoteFileFirst = false) const;

 private:
  LocalCacheSettings settings_;
  LoaderKind loaderKind_ = LoaderKind::Plain;
  URLLoaderKind urlLoaderKind_ = URLLoaderKind::Plain;
};

}  // namespace cache
