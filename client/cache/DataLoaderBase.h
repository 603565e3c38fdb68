#pragma once
// A data loader the client can hold by its base: plain or cache-aware.
#include "platform/Http.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace cache {

// Create with std::make_shared: a loader keeps itself alive until its callback ran.
class DataLoaderBase : public std::enable_shared_from_this<DataLoaderBase> {
 public:
  using Loaded = std::function<void(const QByteArray&)>;
  using Failed = std::function<void(const QString& reason)>;
  virtual ~DataLoaderBase() = default;
  // Whether a reply may be kept on the device (empty: any); plain loaders keep nothing.
  std::function<bool(const QByteArray& body)> keep;
  // Exactly one of the callbacks runs, later, on the event loop.
  virtual void load(const platform::HttpRequest& request, Loaded loaded, Failed failed) = 0;
};

}  // namespace cache
