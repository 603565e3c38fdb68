#pragma once
// Decodes pictures from an address (http or file path) or from bytes.
#include <QPixmap>
#include <QString>
#include <functional>

namespace platform {

class PictureLoader {
 public:
  using Loaded = std::function<void(const QPixmap&)>;
  using Failed = std::function<void()>;
  // An address beginning with "http" is downloaded; anything else is read as a file.
  // A body that does not decode as a picture is a failure. Callbacks run later, on the event loop.
  static void load(const QString& address, Loaded loaded, Failed failed);
  // Reads a file whatever its name looks like (the cache's own files).
  static void loadFile(const QString& path, Loaded loaded, Failed failed);
  static bool decode(const QByteArray& bytes, QPixmap& out);
};

}  // namespace platform
