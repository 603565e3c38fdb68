#pragma once
// Storing a download over the previous copy of its cache file, which survives a failed write.
#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {
struct HttpRequest;
}

namespace cache {

class CacheFile {
 public:
  // Backs the current copy up to path + ".tmp", writes bytes (creating missing
  // directories), then drops the backup, or puts it back when the write failed.
  static bool store(const QString& path, const QByteArray& bytes);
  // A cache file is an ordinary file; a directory in its place is not one.
  static bool present(const QString& path);
  // Sends the request and stores a successful body at the cache path of url
  // under workingDirectory; then runs, whether the download worked or not.
  static void download(const platform::HttpRequest& request, const QString& url, const QString& workingDirectory,
                       std::function<void()> then);
};

}  // namespace cache
