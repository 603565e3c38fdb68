#pragma once
// A whole client in one process, without servers: its game API and web host
// are out of reach, either refused (nothing listens: every call fails at once,
// into the reconnect screen) or silent (a listener that never answers).
#include "app/Gogogo.h"
#include "platform/PushService.h"

#include <QSize>
#include <QString>
#include <memory>

struct OfflineOptions {
  enum class Servers { Refused, Silent };
  Servers servers = Servers::Refused;
  QSize stage = QSize(1334, 750);  // as the device reports it
  QString lang = "en";             // the device language
  double timeScale = 0.1;
  bool headless = false;
  std::unique_ptr<platform::PushService> push;  // the desktop one when none
};

// The settings of such a client, over its private storage directory.
Settings offlineSettings(const QString& dataDirectory, const OfflineOptions& options = {});
std::unique_ptr<Gogogo> offlineClient(const QString& dataDirectory, OfflineOptions options = {});

// Such a client on its stage, shown, with the splash put away as sign-in would:
// for tests that hand replies in by hand (the splash would take every press).
std::unique_ptr<Gogogo> offlineClientPastSplash(const QString& dataDirectory, QSize stage = QSize(1334, 750));
