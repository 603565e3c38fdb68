#pragma once
// Storing a download as the cache file of its address.
#include <QByteArray>
#include <QString>

namespace cache {

class CacheFile {
 public:
  // Replaces the file whole (creating missing directories); a failed write,
  // or a process killed meanwhile, leaves the previous copy as it was.
  static bool store(const QString& path, const QByteArray& bytes);
  // A cache file is an ordinary file; a directory in its place is not one.
  static bool present(const QString& path);
  // A copy found unusable goes, so that it is fetched again.
  static void discard(const QString& path);
};

}  // namespace cache
