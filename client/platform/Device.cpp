#include "Device.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>

#include <optional>

namespace platform {

namespace {
std::optional<QSize> gResolution;
std::optional<QString> gRuntime;
std::optional<QString> gLanguage;

QString platformCode() {
  const QString product = QSysInfo::productType();
  const QString kernel = QSysInfo::kernelType();
  if (product == "android") return "AND";
  if (product == "ios") return "IOS";
  if (product == "macos" || product == "osx" || kernel == "darwin") return "MAC";
  if (product == "windows" || kernel == "winnt") return "WIN";
  if (kernel == "linux") return "LNX";
  return kernel.left(3).toUpper();
}
}  // namespace

QSize Device::resolution() {
  if (gResolution) return *gResolution;
  // On a desktop the window is the device, of the stage the game is drawn for; a phone or a
  // tablet gives its screen.
  const QString product = QSysInfo::productType();
  if (product != QLatin1String("android") && product != QLatin1String("ios")) return QSize(1334, 750);
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
  }
  return QSize(1334, 750);
}

QString Device::runtimeVersionText() {
  if (gRuntime) return *gRuntime;
  return platformCode() + " " + QString::fromLatin1(qVersion());
}

QString Device::language() {
  if (gLanguage) return *gLanguage;
  return languageCode(QLocale::system());
}

QString Device::languageCode(const QLocale& locale) {
  // A French desktop names its locale "fr_FR"; the game asks for the language alone.
  if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return "en";
  const QString code = QLocale::languageToCode(locale.language());
  return code.isEmpty() ? QStringLiteral("en") : code;
}

QString Device::applicationVersion() { return QStringLiteral(CARD_APP_VERSION); }

void Device::overrideResolution(const QSize& size) { gResolution = size; }

void Device::overrideRuntimeVersionText(const QString& text) { gRuntime = text; }

void Device::overrideLanguage(const QString& code) { gLanguage = code; }

void Device::reset() {
  gResolution.reset();
  gRuntime.reset();
  gLanguage.reset();
}

}  // namespace platform
