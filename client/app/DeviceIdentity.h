#pragma once
// The identity bound to the device (the account's credential), the device
// kind, push registration and the small information line of the menu.
#include <QDate>
#include <QPointer>
#include <QSize>
#include <QString>

namespace platform {
class DisplayObject;
class KeyValueStore;
class PushService;
class TextField;
}  // namespace platform
namespace net {
class ApiClient;
}
namespace state {
struct Session;
struct NewPlayer;
}  // namespace state

class DeviceIdentity {
 public:
  struct Context {
    platform::KeyValueStore& store;
    platform::PushService& push;
    net::ApiClient& api;
    const state::Session& session;  // the language
    state::NewPlayer& newPlayer;    // `oncreate` is set here
    QString pushAppId;
    QString version;                 // the application's version
    platform::DisplayObject* menub;  // where the information line goes
  };

  explicit DeviceIdentity(Context context);

  QString getUUID();
  // Date prefix then `length` symbols drawn from A-Z and 0-9.
  static QString generateRandomString(int length, const QDate& today = QDate::currentDate());
  static QString getYYMMDD(const QDate& date);
  static bool isIdentity(const QString& text);
  static QString getOS(const QSize& resolution, const QString& runtimeVersionText);

  void doNotifReg();
  void onPushIdsAvailable(const QString& userId, const QString& pushToken);
  void sendNotifData(const QString& userId);
  void addUUID();

  int oknot = 0;  // 1 when the push service started

 private:
  Context c;
  QPointer<platform::TextField> infoLine_;
  bool idsHandlerSet_ = false;
};
