#pragma once
// Keeps the bearer token, the fight password and the device identity out of
// every log message, whatever categories are switched on (QT_LOGGING_RULES
// included): Qt's network categories, which may print whole requests, never
// write below warnings, and every message that is written has those secrets
// masked wherever their shape gives them away.
#include <QString>

namespace platform {

class LogRedaction {
 public:
  // Chains to the message handler installed before; call once, early in main.
  static void install();
  // The message with every secret masked.
  static QString redact(const QString& message);
  // Categories whose debug and info messages are never written.
  static bool isSilenced(const char* category);
};

}  // namespace platform
