#pragma once
// The identity bound to the device (the account's credential), the device
// kind, push registration and the small information line of the menu.
#include <QDate>
#include <QPointer>
#include <QSize>
#include <QString>

class Gogogo;
namespace platform {
class TextField;
}

class DeviceIdentity {
 public:
  explicit DeviceIdentity(Gogogo& main);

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

 private:
  Gogogo& m;
  QPointer<platform::TextField> infoLine_;
  bool idsHandlerSet_ = false;
};
