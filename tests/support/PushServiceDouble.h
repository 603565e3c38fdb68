#pragma once
// A push service that starts (or refuses to) as told and reports ids when the test says so.
#include "platform/PushService.h"

#include <QString>
#include <QStringList>

class PushServiceDouble : public platform::PushService {
 public:
  explicit PushServiceDouble(bool startSucceeds = true) : startSucceeds(startSucceeds) {}

  void configure(bool autoRegister, bool alertsInForeground) override {
    calls << QStringLiteral("configure %1 %2").arg(autoRegister).arg(alertsInForeground);
  }
  void onIdsAvailable(IdsAvailable handler) override {
    calls << QStringLiteral("onIdsAvailable");
    handler_ = std::move(handler);
  }
  void setRequiresUserPrivacyConsent(bool required) override {
    calls << QStringLiteral("requireConsent %1").arg(required);
  }
  bool start(const QString& applicationId) override {
    calls << QStringLiteral("start");
    startedWith = applicationId;
    if (startSucceeds) started = true;
    return started;
  }
  void provideUserConsent(bool granted) override {
    calls << QStringLiteral("consent %1").arg(granted);
    consentGiven = granted;
  }

  // Reports ids as the native part would; a service that never started reports nothing.
  bool reportIds(const QString& userId, const QString& pushToken = QString()) {
    if (!started || !handler_) return false;
    handler_(userId, pushToken);
    return true;
  }

  bool startSucceeds;
  bool started = false;
  bool consentGiven = false;
  QString startedWith;
  QStringList calls;  // every operation, in order

 private:
  IdsAvailable handler_;
};
