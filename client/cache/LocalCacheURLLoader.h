#pragma once
// The cache-aware data loader: answers a request from the device copy of its
// address, or downloads it with the request unchanged, stores it and reads that.
#include "DataLoaderBase.h"

namespace cache {

class LocalCacheURLLoader : public DataLoaderBase {
 public:
  explicit LocalCacheURLLoader(bool loadRemoteFileFirst = false);
  void load(const platform::HttpRequest& request, Loaded loaded, Failed failed) override;

  const QString& workingDirectory() const { return workingDirectory_; }
  bool loadRemoteFileFirst() const { return loadRemoteFileFirst_; }
  bool remoteFileChecked() const { return _remoteFileChecked; }

 private:
  void localStep();
  void remoteStep();
  void loadUncached();
  void finish(bool ok, const QByteArray& bytes, const QString& reason);

  QString workingDirectory_;
  bool loadRemoteFileFirst_;
  bool _remoteFileChecked = false;
  platform::HttpRequest request_;
  QString url_;
  Loaded loaded_;
  Failed failed_;
};

}  // namespace cache
