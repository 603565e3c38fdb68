#pragma once
// Facts about the device, overridable from the command line for desktop trials.
#include <QSize>
#include <QString>

class QLocale;

namespace platform {

class Device {
 public:
  static QSize resolution();            // as the device reports it (may be portrait); 1334 x 750 on a desktop
  static QString runtimeVersionText();  // begins with a platform code, e.g. "LNX 32,0,0"
  // The device's language code, as a phone reports it: "en", "fr", "de" (no region part).
  static QString language();
  static QString languageCode(const QLocale& locale);
  static QString applicationVersion();  // from the build's package descriptor
  static void overrideResolution(const QSize& size);
  static void overrideRuntimeVersionText(const QString& text);
  static void overrideLanguage(const QString& code);
  static void reset();  // drop overrides (tests)
};

}  // namespace platform
