#pragma once
// The cache-aware data loader: answers a request from the device copy of its
// address, or downloads it with the request unchanged, stores it and reads that.
// A reply that fails `keep` is given to the caller but never stored, and a
// stored copy that fails it is deleted and downloaded again.
#include "CachedFetch.h"
#include "DataLoaderBase.h"

namespace cache {

class LocalCacheURLLoader : public CachedFetch<DataLoaderBase> {
 public:
  LocalCacheURLLoader(QString workingDirectory, bool loadRemoteFileFirst = false);
  void load(const platform::HttpRequest& request, Loaded loaded, Failed failed) override;

 private:
  void readStored(const QString& path) override;
  void loadUncached() override;
  void noCopy() override;
  bool keeps(const QByteArray& body) const override;
  void reportUnkept(const QByteArray& body) override;
  // Always later: a warm cache must not call back inside load().
  void finish(bool ok, const QByteArray& bytes, const QString& reason);

  Loaded loaded_;
  Failed failed_;
};

}  // namespace cache
