#include "CacheFile.h"

#include "LocalCacheSettings.h"
#include "platform/Files.h"
#include "platform/Http.h"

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

void CacheFile::download(const platform::HttpRequest& request, const QString& url, const QString& workingDirectory,
                         std::function<void()> then) {
  platform::Http::send(
      request,
      [url, workingDirectory, then](const platform::HttpReply& reply) {
        // An error page is not what the address holds: it is not stored.
        if (reply.status >= 200 && reply.status < 300) {
          if (const auto path = LocalCacheSettings::cachePath(url, workingDirectory)) store(*path, reply.body);
        }
        then();
      },
      [then](const QString&) { then(); });
}

}  // namespace cache
