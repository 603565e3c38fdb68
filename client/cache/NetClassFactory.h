#pragma once
// Creates every loader the client uses for pictures and cached requests, of the
// kinds registered at launch (plain ones while nothing is registered).
#include "DataLoaderBase.h"
#include "PictureLoaderBase.h"

#include <memory>

namespace cache {

enum class LoaderKind { Plain, LocalCache };
enum class URLLoaderKind { Plain, LocalCache };

class NetClassFactory {
 public:
  // Registering the kinds already registered changes nothing.
  static void initialize(LoaderKind loaderKind, URLLoaderKind urlLoaderKind);
  static std::shared_ptr<PictureLoaderBase> createLoader(bool loadRemoteFileFirst = false);
  static std::shared_ptr<DataLoaderBase> createURLLoader(bool loadRemoteFileFirst = false);
  static void reset();  // back to nothing registered (tests)
};

}  // namespace cache
