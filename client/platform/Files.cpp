/*
 * Wraps Qt's file calls so that failure shows in the return value, and holds the process-wide
 * private directory. Copy and move remove an existing target first, whereas write prepares the new
 * content in a side file and swaps it in.
 */
#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {
QString& chosenDirectory() {
  static QString dir;
  return dir;
}
}  // namespace

QString Files::privateDirectory() {
  QString& dir = chosenDirectory();
  // The default is looked up on first use and then kept; setting an empty path brings it back.
  if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(dir);
  return dir;
}

void Files::setPrivateDirectory(const QString& path) { chosenDirectory() = path; }

bool Files::exists(const QString& path) { return QFileInfo::exists(path); }

bool Files::isDirectory(const QString& path) { return QFileInfo(path).isDir(); }

bool Files::isFile(const QString& path) { return QFileInfo(path).isFile(); }

bool Files::makePath(const QString& directory) { return QDir().mkpath(directory); }

bool Files::copy(const QString& from, const QString& to) {
  if (!QFileInfo(from).isFile() || QFileInfo(to).isDir()) return false;
  // QFile::copy refuses an existing target, so the old one has to go first.
  if (QFileInfo::exists(to) && !QFile::remove(to)) return false;
  return QFile::copy(from, to);
}

bool Files::move(const QString& from, const QString& to) {
  if (!QFileInfo(from).isFile() || QFileInfo(to).isDir()) return false;
  if (QFileInfo::exists(to) && !QFile::remove(to)) return false;
  if (QFile::rename(from, to)) return true;
  // rename cannot cross file systems
  return QFile::copy(from, to) && QFile::remove(from);
}

bool Files::remove(const QString& path) {
  const QFileInfo info(path);
  // isDir() follows links, so a link to a directory is told apart and removed as a file, leaving
  // its directory alone.
  if (info.isDir() && !info.isSymLink()) return QDir().rmdir(path);  // empty directories only
  return QFile::remove(path);
}

bool Files::write(const QString& path, const QByteArray& bytes) {
  const QFileInfo info(path);
  if (info.isDir()) return false;
  if (!QDir().mkpath(info.absolutePath())) return false;
  // Written beside the file and renamed over it once on the disk: a process
  // killed at any moment leaves the old content or the new one, never a part.
  const QString part = path + ".part";
  QFile file(part);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  bool ok = file.write(bytes) == bytes.size() && file.flush();
#ifdef Q_OS_UNIX
  // flush() only hands the bytes to the system; fsync waits for the disk, so the rename cannot
  // last while the content is lost.
  ok = ok && ::fsync(file.handle()) == 0;
#endif
  file.close();
  // Checked after closing, so that an error from the close counts too. QFile::rename would refuse
  // the existing file.
  ok = ok && file.error() == QFileDevice::NoError &&
       std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) == 0;
  if (!ok) QFile::remove(part);
  return ok;
}

// An empty result alone does not tell an empty file from a failure; `ok` does.
QByteArray Files::read(const QString& path, bool* ok) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return {};
  }
  QByteArray bytes = file.readAll();
  if (ok) *ok = file.error() == QFileDevice::NoError;
  return bytes;
}

}  // namespace platform
