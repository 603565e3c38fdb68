#pragma once
// Files of the private storage directory.
#include <QByteArray>
#include <QString>

namespace platform {

class Files {
 public:
  static QString privateDirectory();  // set by --data, else the platform's app data dir
  static void setPrivateDirectory(const QString& path);
  static bool exists(const QString& path);
  static bool isDirectory(const QString& path);
  static bool isFile(const QString& path);  // an ordinary file (or a link to one)
  static bool makePath(const QString& directory);
  static bool copy(const QString& from, const QString& to);  // replaces `to`
  static bool move(const QString& from, const QString& to);  // replaces `to`
  static bool remove(const QString& path);
  // Replaces the whole content, or leaves the old one when it fails or the
  // process dies meanwhile (through path + ".part"); creates missing directories.
  static bool write(const QString& path, const QByteArray& bytes);
  static QByteArray read(const QString& path, bool* ok = nullptr);
};

}  // namespace platform
