#pragma once
// The cache-aware picture loader: reads the device copy of an address, or
// downloads it, stores it and then reads the stored copy.
#include "PictureLoaderBase.h"

#include <QByteArray>

namespace cache {

class LocalCacheLoader : public PictureLoaderBase {
 public:
  explicit LocalCacheLoader(bool loadRemoteFileFirst = false);
  void load(const QString& url, Loaded loaded, Failed failed) override;

  const QString& workingDirectory() const { return workingDirectory_; }
  bool loadRemoteFileFirst() const { return loadRemoteFileFirst_; }
  bool remoteFileChecked() const { return _remoteFileChecked; }

 private:
  void localStep();
  void remoteStep();
  void loadUncached();
  void fail();

  QString workingDirectory_;
  bool loadRemoteFileFirst_;
  bool _remoteFileChecked = false;
  QString url_;
  Loaded loaded_;
  Failed failed_;
};

}  // namespace cache
