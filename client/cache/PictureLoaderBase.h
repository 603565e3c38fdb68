#pragma once
// A picture loader the client can hold by its base: plain or cache-aware.
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

namespace cache {

// Create with std::make_shared: a loader keeps itself alive until its callback ran,
// so callers may drop it right after load().
class PictureLoaderBase : public std::enable_shared_from_this<PictureLoaderBase> {
 public:
  using Loaded = std::function<void(const QPixmap&)>;
  using Failed = std::function<void()>;
  virtual ~PictureLoaderBase() = default;
  // Exactly one of the callbacks runs, later, on the event loop.
  virtual void load(const QString& url, Loaded loaded, Failed failed) = 0;
};

}  // namespace cache
