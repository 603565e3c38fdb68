#pragma once
// The walk both cache-aware loaders take, written once: the device copy of an
// address, else its download stored and then read; an address the cache
// cannot hold is asked as it is. Remote first starts with the download and
// falls back to the device copy when it fails. A copy that cannot be used is
// not kept: the next load asks the server again.
#include "platform/Http.h"

#include <QString>

namespace cache {

// Base: PictureLoaderBase or DataLoaderBase (each keeps itself alive through shared_from_this).
template <class Base>
class CachedFetch : public Base {
 public:
  const QString& workingDirectory() const { return workingDirectory_; }
  bool loadRemoteFileFirst() const { return loadRemoteFileFirst_; }
  bool remoteFileChecked() const { return _remoteFileChecked; }

 protected:
  CachedFetch(QString workingDirectory, bool loadRemoteFileFirst)
      : workingDirectory_(std::move(workingDirectory)), loadRemoteFileFirst_(loadRemoteFileFirst) {}

  // Starts the walk for request_ (url_ is its address).
  void fetch();

  // The device holds a copy at path: read it and report.
  virtual void readStored(const QString& path) = 0;
  // The address cannot be cached: ask for it as it is and report.
  virtual void loadUncached() = 0;
  // The download left no copy: report the failure.
  virtual void noCopy() = 0;
  // Whether a downloaded body may become the address's copy (any, unless a loader says otherwise).
  virtual bool keeps(const QByteArray& body) const { return true; }
  // A download that is not kept still answers this load: report it as it came.
  virtual void reportUnkept(const QByteArray& body) { noCopy(); }
  // The copy at path cannot be used: it goes, and the address is downloaded
  // again unless this load has just done so.
  void discardStored(const QString& path);

  platform::HttpRequest request_;
  QString url_;

 private:
  void localStep();
  void remoteStep();

  QString workingDirectory_;
  bool loadRemoteFileFirst_;
  bool _remoteFileChecked = false;
};

}  // namespace cache
