/*
 * Maps each cache file operation straight onto platform file calls and keeps no state; the caller
 * supplies the full path.
 */
#include "CacheFile.h"

#include "platform/Files.h"

namespace cache {

using platform::Files;

bool CacheFile::present(const QString& path) { return Files::isFile(path); }

bool CacheFile::store(const QString& path, const QByteArray& bytes) { return Files::write(path, bytes); }

void CacheFile::discard(const QString& path) {
  if (present(path)) Files::remove(path);
}

}  // namespace cache
