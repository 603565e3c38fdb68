#include "LocalCacheSettings.h"

#include "platform/Files.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

namespace cache {

namespace {

// One piece of the relative path is safe when it names an ordinary entry, also
// once any percent-encoding in it has been undone by whoever reads it later.
bool safeSegment(const QString& segment) {
  if (segment.isEmpty() || segment == "." || segment == "..") return false;
  for (QChar c : segment)
    if (c.unicode() < 0x20 || c == QChar(0x7f)) return false;
  const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
  if (decoded == "." || decoded == "..") return false;
  return !decoded.contains('/') && !decoded.contains('\\') && !decoded.contains(QChar(0));
}

}  // namespace

LocalCacheSettings::LocalCacheSettings() : workingDirectory_(platform::Files::privateDirectory()) {}

void LocalCacheSettings::setWorkingDirectory(const QString& path) {
  if (platform::Files::exists(path) && !platform::Files::isDirectory(path))
    throw std::runtime_error(("Cannot create directory." + path + " is already exists.").toStdString());
  if (!platform::Files::exists(path)) platform::Files::makePath(path);
  workingDirectory_ = path;
}

QString LocalCacheSettings::encode(const QString& url) {
  static const QRegularExpression portColon(QStringLiteral(":([0-9]+)"));
  QString out = url;
  out.replace('?', QStringLiteral("__hatena__"));
  out.replace(portColon, QStringLiteral("__colon__\\1"));
  return out;
}

std::optional<QString> LocalCacheSettings::cachePath(const QString& url, const QString& rootDir) {
  if (!url.startsWith("http")) return std::nullopt;
  const QString encoded = encode(url);
  const qsizetype scheme = encoded.indexOf("://");
  if (scheme < 0 || rootDir.isEmpty()) return std::nullopt;
  const QString relative = encoded.mid(scheme + 3);
  if (relative.contains('\\')) return std::nullopt;
  const QStringList segments = relative.split('/');
  for (const QString& segment : segments)
    if (!safeSegment(segment)) return std::nullopt;

  // The checks above already keep the path inside; this one says so in one line.
  const QString base = QDir::cleanPath(rootDir);
  const QString path = QDir::cleanPath(base + "/" + relative);
  const QString prefix = base.endsWith('/') ? base : base + "/";
  if (!path.startsWith(prefix) || path.size() <= prefix.size()) return std::nullopt;
  return path;
}

}  // namespace cache
