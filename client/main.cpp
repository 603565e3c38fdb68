// cardclient: the client of the card-battle game Arcane Duels.
#include "app/Gogogo.h"
#include "app/DeviceIdentity.h"
#include "app/Settings.h"
#include "art/Art.h"
#include "automation/ScriptRunner.h"
#include "platform/Browser.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/LogRedaction.h"
#include "platform/PushService.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

// Settings are filled from the options first, then the game is built from them, shown and, with
// --script, driven. A refused option value or an unreadable script ends the program with status 2
// and a line on stderr.
int main(int argc, char** argv) {
  // The platform plug-in must be chosen before the application object exists.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") == 0) qputenv("QT_QPA_PLATFORM", "offscreen");

  // Comes before the application object, so it is already in place for whatever Qt logs while
  // starting.
  platform::LogRedaction::install();
  QApplication app(argc, argv);
  QApplication::setApplicationName("cardclient");
  QApplication::setOrganizationName("cardgame");
  // The window's title.
  QApplication::setApplicationDisplayName(QString::fromLatin1(art::kGameName));

  QCommandLineParser cli;
  cli.setApplicationDescription(QString::fromLatin1(art::kGameName) + " game client.");
  cli.addHelpOption();
  cli.addOptions({
      {"headless", "Run without a window (offscreen platform)."},
      {"script", "Run the driver commands of FILE.", "FILE"},
      {"verbose", "Echo every script command as it runs."},
      {"data", "Private storage directory (store, cache).", "DIR"},
      {"api", "Game API base, e.g. http://127.0.0.1:8081/V1.", "URL"},
      {"webhost", "Web host for pictures and pages.", "HOST:PORT"},
      {"lang", "Device language code.", "CODE"},
      {"stage", "Screen resolution as the device reports it.", "WxH"},
      {"os-text", "Runtime version text.", "TEXT"},
      {"identity", "Device identity to use when the device has none yet.", "ID"},
      {"record-fight", "Write every chunk the fight server sends, with its time, to FILE.", "FILE"},
      {"replay-fight", "Play a fight recorded with --record-fight, with no server.", "FILE"},
  });
  // Ends the program itself on --help or an unknown option, so the code below sees known options
  // only.
  cli.process(app);

  Settings settings;
  settings.headless = cli.isSet("headless");
  if (cli.isSet("data")) settings.dataDirectory = cli.value("data");
  if (cli.isSet("api")) settings.setApi(cli.value("api"));
  if (cli.isSet("webhost")) settings.myhost = cli.value("webhost");
  if (cli.isSet("lang")) settings.language = cli.value("lang");
  if (cli.isSet("os-text")) settings.runtimeText = cli.value("os-text");
  if (cli.isSet("stage")) {
    // toInt gives 0 for text that is no number, so one test refuses words, zero and negatives.
    // "1334X750" becomes 1334 and 750; "1334" gives one part and "0x750" a zero width, both
    // refused.
    const QStringList wh = cli.value("stage").toLower().split('x');
    if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0) {
      std::fprintf(stderr, "cardclient: --stage wants WxH, e.g. 1334x750\n");
      return 2;
    }
    settings.stage = QSize(wh[0].toInt(), wh[1].toInt());
  }
  if (cli.isSet("record-fight")) settings.recordFight = cli.value("record-fight");
  if (cli.isSet("replay-fight")) {
    settings.replayFight = cli.value("replay-fight");
    if (!platform::Files::isFile(settings.replayFight)) {
      std::fprintf(stderr, "cardclient: no recording at %s\n", qPrintable(settings.replayFight));
      return 2;
    }
  }
  if (settings.headless) platform::Browser::setRecordOnly(true);
  if (cli.isSet("identity")) {
    if (!DeviceIdentity::isIdentity(cli.value("identity"))) {
      std::fprintf(stderr, "cardclient: --identity wants YYMMDD followed by 10 of A-Z 0-9\n");
      return 2;
    }
    // Relies on --data having been read above: the identity must go into the directory the game
    // will be told to use.
    const QString dir = settings.dataDirectory.isEmpty() ? platform::Files::privateDirectory() : settings.dataDirectory;
    platform::KeyValueStore store(dir, "qmk");
    // An identity already stored wins; the option only fills a gap. The store is flushed and
    // closed at the end of this block, before the game is built.
    if (!store.has("UUID")) {
      store.set("UUID", cli.value("identity").toUtf8());
      store.flush();
    }
  }

  // The settings must be complete here, as the game is constructed from them.
  Gogogo main(settings, std::make_unique<platform::DesktopPushService>());
  main.stage().show();

  // Declared after the game it drives, so it is destroyed first.
  std::unique_ptr<automation::ScriptRunner> runner;
  if (cli.isSet("script")) {
    // A status of zero or more ends the program with it. A negative one leaves the window open for
    // the user, except when headless, where nobody could close it, so the program ends with 0.
    runner = std::make_unique<automation::ScriptRunner>(main, [&](int status, const QString& message) {
      if (!message.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(message));
      if (status >= 0)
        QCoreApplication::exit(status);
      else if (settings.headless)
        QCoreApplication::exit(0);
    });
    runner->setVerbose(cli.isSet("verbose"));
    QString why;
    if (!runner->load(cli.value("script"), &why)) {
      std::fprintf(stderr, "cardclient: %s\n", qPrintable(why));
      return 2;
    }
    // Queued to start inside app.exec(), because a call to exit() before the event loop runs has
    // no effect. The raw pointer holds since the runner lives until main returns.
    QTimer::singleShot(0, [r = runner.get()] { r->run(); });
  }
  return app.exec();
}
