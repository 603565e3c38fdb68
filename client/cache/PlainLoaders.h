#pragma once
// The loaders that go straight to the network (or a file) and keep nothing.
#include "DataLoaderBase.h"
#include "PictureLoaderBase.h"

namespace cache {

class PlainPictureLoader : public PictureLoaderBase {
 public:
  void load(const QString& url, Loaded loaded, Failed failed) override;
};

// Completes with the body of any HTTP reply, whatever its status.
class PlainDataLoader : public DataLoaderBase {
 public:
  void load(const platform::HttpRequest& request, Loaded loaded, Failed failed) override;
};

}  // namespace cache
