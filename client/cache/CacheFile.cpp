#include "CacheFile.h"

#include "platform/Files.h"

namespace cache {

using platform::Files;

bool CacheFile::present(const QString& path) { return Files::isFile(path); }

bool CacheFile::store(const QString& path, const QByteArray& bytes) {
  const QString backup = path + ".tmp";
  if (present(path)) Files::copy(path, backup);
  if (Files::write(path, bytes)) {
    if (Files::exists(backup)) Files::remove(backup);
    return true;
  }
  if (present(backup)) Files::move(backup, path);
  return false;
}

}  // namespace cache
