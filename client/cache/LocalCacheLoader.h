#pragma once
// The cache-aware picture loader: reads the device copy of an address, or
// downloads it, stores it and then reads the stored copy. A copy that does not
// decode is deleted and downloaded again.
#include "CachedFetch.h"
#include "PictureLoaderBase.h"

namespace cache {

class LocalCacheLoader : public CachedFetch<PictureLoaderBase> {
 public:
  LocalCacheLoader(QString workingDirectory, bool loadRemoteFileFirst = false);
  void load(const QString& url, Loaded loaded, Failed failed) override;

 private:
  void readStored(const QString& path) override;
  void loadUncached() override;
  void noCopy() override;
  // Hands one of the platform's picture loads this loader's success callback
  // and failed for its failure.
  void forward(void (*load)(const QString&, Loaded, Failed), const QString& where, Failed failed);

  Loaded loaded_;
  Failed failed_;
};

}  // namespace cache
