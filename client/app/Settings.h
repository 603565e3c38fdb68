#pragma once
// The deployment, compiled in; the command line may override endpoints and
// device facts for development and tests.
#include <QSize>
#include <QString>

struct Settings {
  QString apipath = CARD_API_BASE;  // API base, e.g. http://127.0.0.1:8081/V1
  QString apiHostHeader = CARD_API_HOST_HEADER;
  QString myhost = CARD_WEB_HOST;        // web host, "host:port"
  QString sockethost = CARD_FIGHT_HOST;  // default fight host
  QString storeIos = CARD_STORE_IOS;
  QString storeAndroid = CARD_STORE_ANDROID;
  QString forum = CARD_FORUM;
  QString pushAppId = CARD_PUSH_APP_ID;
  QString release = "1.1.0";

  // Development overrides (empty = none).
  QString dataDirectory;  // the private storage directory (store, cache)
  bool headless = false;
  QSize stage;          // the resolution as the device reports it
  QString language;     // the device language code
  QString runtimeText;  // the runtime version text
  QString recordFight;  // a file that receives what every fight server sends
  QString replayFight;  // a recorded fight to play with no server

  // Points the API at another base; the Host header follows its authority.
  void setApi(const QString& base);
};
