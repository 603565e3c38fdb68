#pragma once
// A signed-in main object whose game API accepts requests and never answers:
// a test hands the social screens their replies itself and reads what they show.
#include "app/Gogogo.h"
#include "automation/Driver.h"
#include "net/ApiClient.h"
#include "platform/Device.h"
#include "platform/PushService.h"
#include "platform/Screen.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "social/Social.h"
#include "ui/DialogueBox.h"
#include "ui/Perso.h"

#include <QGraphicsView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>

class SocialClient {
 public:
  explicit SocialClient(const QSize& stage = QSize(1334, 750), const QString& lang = "en") {
    platform::Timers::setTimeScale(0.05);
    platform::Device::overrideResolution(stage);
    platform::Device::overrideLanguage(lang);
    Settings s;
    s.setApi(QString("http://127.0.0.1:%1/V1").arg(silentPort()));
    s.myhost = QString("127.0.0.1:%1").arg(silentPort());
    s.dataDirectory = dir.path();
    s.headless = true;
    main = std::make_unique<Gogogo>(s, std::make_unique<platform::DesktopPushService>());
    main->stage().show();
    main->show("splash", false);
    main->session().userid = 7;
    main->show("menub");
    driver = std::make_unique<automation::Driver>(*main);
  }
  ~SocialClient() {
    driver.reset();
    // The stage filters its viewport's events and is called while the view dies.
    main->stage().view()->viewport()->removeEventFilter(&main->stage());
    main.reset();
    platform::Device::reset();
  }

  social::Social& social() const { return main->social(); }
  // The label of the newest game API call.
  QString lastCall() const { return main->api().myReqInfos.label; }
  QString lastUrl() const { return main->api().myReqInfos.url.toString(); }

  // The portraits on a screen, in drawing order.
  QList<ui::Perso*> portraits(const QString& screen) const {
    QList<ui::Perso*> out;
    for (platform::DisplayObject* o : main->screen(screen)->children())
      if (auto* p = dynamic_cast<ui::Perso*>(o)) out << p;
    return out;
  }
  // The text of the topmost message box, or a null string when none is shown.
  QString dialogText() const {
    ui::DialogueBox* box = driver->topDialog();
    return box ? box->libtxt->text() : QString();
  }
  bool dialogHasInput() const {
    ui::DialogueBox* box = driver->topDialog();
    return box && box->libbx;
  }
  // Runs the event loop for that many milliseconds of application time.
  static void elapse(int ms) {
    bool done = false;
    platform::Timers::setTimeout(ms, [&done] { done = true; });
    automation::Driver::waitUntil([&done] { return done; }, 20000);
  }

  // Accepts connections and never answers, for the whole run.
  static quint16 silentPort() {
    static QTcpServer* silent = [] {
      auto* server = new QTcpServer;
      server->listen(QHostAddress::LocalHost, 0);
      return server;
    }();
    return silent->serverPort();
  }

  QTemporaryDir dir;
  std::unique_ptr<Gogogo> main;
  std::unique_ptr<automation::Driver> driver;
};
