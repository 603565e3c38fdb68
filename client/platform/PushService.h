#pragma once
// The push-notification service, reached through a native part that only
// phones have. The client only configures, asks for ids, gives consent and starts it.
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class PushService {
 public:
  using IdsAvailable = std::function<void(const QString& userId, const QString& pushToken)>;
  virtual ~PushService() = default;
  virtual void configure(bool autoRegister, bool alertsInForeground) = 0;
  virtual void onIdsAvailable(IdsAvailable handler) = 0;
  virtual void setRequiresUserPrivacyConsent(bool required) = 0;
  virtual bool start(const QString& applicationId) = 0;  // true when started (or already)
  virtual void provideUserConsent(bool granted) = 0;
};

// Desktop: there is no native part, so it never starts and never reports.
class DesktopPushService : public PushService {
 public:
  void configure(bool, bool) override {}
  void onIdsAvailable(IdsAvailable) override {}
  void setRequiresUserPrivacyConsent(bool) override {}
  bool start(const QString&) override { return false; }
  void provideUserConsent(bool) override {}
};

}  // namespace platform
