#pragma once
// A client whose endpoints answer nothing (its start-up requests fail), with
// the splash put away as sign-in would: for tests that hand replies in by hand.
#include "app/Gogogo.h"
#include "platform/Device.h"
#include "platform/PushService.h"
#include "platform/Stage.h"

#include <memory>

inline std::unique_ptr<Gogogo> offlineClient(const QString& dataDirectory, QSize stage = QSize(1334, 750)) {
  platform::Device::overrideResolution(stage);
  Settings s;
  s.setApi("http://127.0.0.1:9/V1");
  s.myhost = "127.0.0.1:9";
  s.dataDirectory = dataDirectory;
  auto client = std::make_unique<Gogogo>(s, std::make_unique<platform::DesktopPushService>());
  client->stage().show();
  // The splash would take every press.
  client->show("splash", false);
  return client;
}
