#pragma once
// Where one client's cache lives and which file stands for which address.
#include <QString>
#include <optional>

namespace cache {

class LocalCacheSettings {
 public:
  // The cache root is the private storage directory until another is set.
  LocalCacheSettings();

  const QString& workingDirectory() const { return workingDirectory_; }
  // Creates a missing directory; throws std::runtime_error when something other
  // than a directory is at the path (the earlier directory then stays in use).
  void setWorkingDirectory(const QString& path);

  // "?" becomes "__hatena__", ":" followed by digits becomes "__colon__" and the digits.
  static QString encode(const QString& url);

  // The cache file of an address under the working directory (or the given root).
  // nullopt for an address that does not begin with "http", and for one whose path
  // could leave the root (".", "..", empty segments, backslashes, encoded dots or
  // separators, control characters): such addresses are never cached.
  std::optional<QString> cachePath(const QString& url) const { return cachePath(url, workingDirectory_); }
  static std::optional<QString> cachePath(const QString& url, const QString& root);

 private:
  QString workingDirectory_;
};

}  // namespace cache
