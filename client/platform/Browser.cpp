#include "Browser.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <optional>

namespace platform {

namespace {
std::optional<bool> gRecordOnly;
QStringList gOpened;

bool recordOnly() {
  if (gRecordOnly) return *gRecordOnly;
  // No browser to show a page in when nothing is on screen.
  return !qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
         QGuiApplication::platformName() == QLatin1String("offscreen");
}
}  // namespace

void Browser::open(const QString& address) {
  gOpened << address;
  if (!recordOnly()) QDesktopServices::openUrl(QUrl(address));
}

void Browser::setRecordOnly(bool value) { gRecordOnly = value; }

QStringList Browser::opened() { return gOpened; }

}  // namespace platform
