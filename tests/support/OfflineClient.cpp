#include "OfflineClient.h"

#include "platform/Stage.h"
#include "platform/Timers.h"

#include <QTcpServer>

namespace {

// Accepts connections and never answers, for the whole run: a request of an
// earlier test's client must not fail into that client after it is gone.
quint16 silentPort() {
  static QTcpServer* silent = [] {
    auto* server = new QTcpServer;
    server->listen(QHostAddress::LocalHost, 0);
    return server;
  }();
  return silent->serverPort();
}

}  // namespace

Settings offlineSettings(const QString& dataDirectory, const OfflineOptions& options) {
  // Port 9 (discard) has no listener on a test machine.
  const quint16 port = options.servers == OfflineOptions::Servers::Silent ? silentPort() : 9;
  Settings s;
  s.setApi(QString("http://127.0.0.1:%1/V1").arg(port));
  s.myhost = QString("127.0.0.1:%1").arg(port);
  s.dataDirectory = dataDirectory;
  s.headless = options.headless;
  s.stage = options.stage;
  s.language = options.lang;
  return s;
}

std::unique_ptr<Gogogo> offlineClient(const QString& dataDirectory, OfflineOptions options) {
  platform::Timers::setTimeScale(options.timeScale);
  auto push = options.push ? std::move(options.push) : std::make_unique<platform::DesktopPushService>();
  return std::make_unique<Gogogo>(offlineSettings(dataDirectory, options), std::move(push));
}

std::unique_ptr<Gogogo> offlineClientPastSplash(const QString& dataDirectory, QSize stage) {
  OfflineOptions options;
  options.stage = stage;
  auto client = offlineClient(dataDirectory, std::move(options));
  client->stage().show();
  client->show("splash", false);
  return client;
}
