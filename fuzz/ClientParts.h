#pragma once
// The services a client subsystem is built from, without the main object: a
// stage with every screen laid out, the text table, the message boxes, the
// loaders and a game API client. Nothing listens at the addresses, so every
// request fails on its own, later; the time scale is tiny, so that what the
// handlers start (tweens, delays) ends within a few event-loop turns.
#include "art/ArtLook.h"
#include "cache/NetClassFactory.h"
#include "layout/LayoutData.h"
#include "net/ApiClient.h"
#include "net/WebAddress.h"
#include "platform/Screen.h"
#include "platform/ScreenBuilder.h"
#include "platform/Screens.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "state/DeviceFacts.h"
#include "state/Session.h"
#include "text/Trad.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <memory>

// Fontconfig keeps its caches for the whole process: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

struct ClientParts {
  // Qt needs its application object before any of these.
  static void startQt() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the process ends with it, after Qt's own statics are gone.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    // The client's diagnostics would drown the fuzzer's own output.
    QLoggingCategory::setFilterRules(QStringLiteral("card.*=false\nqt.*=false"));
    platform::Timers::setTimeScale(0.0001);
  }

  ClientParts() {
    device.myStageWidth = 1334;
    device.myStageHeight = 750;
    device.mySP1h = device.mySP3h = 530;
    device.mySP2h = 420;
    stage = std::make_unique<platform::Stage>(QSize(device.myStageWidth, device.myStageHeight));
    dialogs = std::make_unique<ui::Dialogs>(*stage);
    for (const layout::ScreenDesign& d : layout::screens()) {
      platform::Screen* sc = platform::ScreenBuilder::build(
          d, false, [this](int row) { return trad.text(Text(row)); }, art::look());
      screens.add(sc);
      stage->root()->addChild(sc);
    }
    api = std::make_unique<net::ApiClient>(
        "http://127.0.0.1:9/V1", "127.0.0.1:9", [](const QString&) {}, loaders);
  }

  // Lets what the last input started run out.
  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  state::DeviceFacts device;
  state::Session session;
  Trad trad;
  cache::NetClassFactory loaders;  // plain loaders: no cache directory is touched
  net::WebHost web{QStringLiteral("127.0.0.1:9")};
  std::unique_ptr<platform::Stage> stage;
  std::unique_ptr<ui::Dialogs> dialogs;
  platform::Screens screens;
  std::unique_ptr<net::ApiClient> api;
};
