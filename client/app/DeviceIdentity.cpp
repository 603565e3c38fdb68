/*
 * Creates the random identity this device signs in with, derives a device kind from screen size
 * and runtime text, and registers for push messages. The identity is made once and read back from
 * the key-value store after that, so later starts keep the same one. Push registration ends in a
 * callback that sends the push id to the game API, but only while oknot says the service started.
 * The menu's information line shows the same oknot.
 */
#include "DeviceIdentity.h"

#include "net/ApiClient.h"
#include "platform/KeyValueStore.h"
#include "platform/PushService.h"
#include "platform/TextField.h"
#include "state/NewPlayer.h"
#include "state/Session.h"
#include "ui/TextMessage.h"

#include <QRandomGenerator>
#include <algorithm>
#include <QRegularExpression>

namespace {
const QString kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
}

DeviceIdentity::DeviceIdentity(Context context) : c(std::move(context)) {}

QString DeviceIdentity::getUUID() {
  if (c.store.has("UUID")) return QString::fromUtf8(c.store.value("UUID"));
  // Six date digits and ten symbols give the 16 characters isIdentity() accepts, such as 240307
  // followed by ten capitals or digits.
  const QString id = generateRandomString(10);
  c.store.set("UUID", id.toUtf8());
  c.store.flush();
  c.newPlayer.oncreate = 1;
  return id;
}

QString DeviceIdentity::getYYMMDD(const QDate& date) { return date.toString("yyMMdd"); }

QString DeviceIdentity::generateRandomString(int length, const QDate& today) {
  QString out = getYYMMDD(today);
  for (int i = 0; i < length; ++i) out += kSymbols.at(int(QRandomGenerator::global()->bounded(kSymbols.size())));
  return out;
}

// Month and day are checked apart from each other: 240231 passes as a prefix, 241301 does not.
bool DeviceIdentity::isIdentity(const QString& text) {
  static const QRegularExpression re("^\\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01])[A-Z0-9]{10}$");
  return re.match(text).hasMatch();
}

QString DeviceIdentity::getOS(const QSize& resolution, const QString& runtime) {
  // A device held in portrait reports its sides exchanged; the game is laid out in landscape.
  if (std::max(resolution.width(), resolution.height()) == 1024) return "IPAD";
  // The first match wins and case counts; text with none of these marks gives an empty kind.
  if (runtime.contains("IOS")) return "IOS";
  if (runtime.contains("QNX")) return "BB";
  if (runtime.contains("AND")) return "ANDROID";
  if (runtime.contains("MAC")) return "DESKTOP";
  return "";
}

void DeviceIdentity::doNotifReg() {
  platform::PushService& push = c.push;
  push.configure(true, true);
  // Registration may run again, but the handler is installed only once.
  if (!idsHandlerSet_) {
    push.onIdsAvailable([this](const QString& userId, const QString& token) { onPushIdsAvailable(userId, token); });
    idsHandlerSet_ = true;
  }
  push.setRequiresUserPrivacyConsent(true);
  // Set before consent is given, because onPushIdsAvailable() drops ids that come while oknot is
  // not 1.
  oknot = push.start(c.pushAppId) ? 1 : 0;
  addUUID();
  push.provideUserConsent(true);
}

void DeviceIdentity::onPushIdsAvailable(const QString& userId, const QString&) {
  if (oknot != 1) return;
  sendNotifData(userId);
}

void DeviceIdentity::sendNotifData(const QString& userId) {
  const QList<QPair<QString, QString>> vars{{"id", "me"}, {"notiftoken", userId}};
  c.api.call("/users/", "PUT", &vars, nullptr, "sendNotifData");
}

void DeviceIdentity::addUUID() {
  const QString line = "V" + c.version + " " + c.session.myLang + " " + QString::number(oknot);
  // The QPointer turns null if the menu deletes the field, and a new one is then made.
  if (!infoLine_)
    infoLine_ = ui::textMessage(line, 22, 130, 100, 500, 30, c.menub, 0xFFFFFF);
  else
    infoLine_->setText(line);
}
