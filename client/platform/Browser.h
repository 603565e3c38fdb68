#pragma once
// Opens an address in the device's web browser, outside the application.
#include <QString>
#include <QStringList>

namespace platform {

class Browser {
 public:
  static void open(const QString& address);
  // Headless runs and tests do not launch a browser; they read what was asked.
  static void setRecordOnly(bool recordOnly);
  static QStringList opened();
};

}  // namespace platform
