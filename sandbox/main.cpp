// cardsandbox: the game API, the web host and the fight server on loopback.
#include "Sandbox.h"
#include "web/ContactSheet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// Not drawn from the identity, which signs the device in and is shown to nobody.
const QString kDefaultPseudo = QStringLiteral("Wanderer");

void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGINT/SIGTERM end the event loop through a pipe, so shutdown runs on the main thread.
void quitOnSignals(QCoreApplication& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
    char byte = 0;
    [[maybe_unused]] ssize_t got = ::read(signalPipe[0], &byte, 1);
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Qt's network categories may print whole requests and replies, headers
// included: below warnings they write nothing, whatever QT_LOGGING_RULES says.
QtMessageHandler writeMessage = nullptr;
void quietNetworkDiagnostics(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArrayView category(context.category ? context.category : "");
  if ((type == QtDebugMsg || type == QtInfoMsg) && category.startsWith("qt.network")) return;
  if (writeMessage) writeMessage(type, context, message);
}

bool readPort(const QCommandLineParser& parser, const QString& name, quint16* port) {
  if (!parser.isSet(name)) return true;
  bool ok = false;
  const uint value = parser.value(name).toUInt(&ok);
  if (!ok || value > 65535) return false;
  *port = quint16(value);
  return true;
}

int writeCardSheets(const QString& folder, QTextStream& out, QTextStream& err) {
  if (!QDir().mkpath(folder)) {
    err << "cardsandbox: cannot create " << folder << "\n";
    return 1;
  }
  const QList<QImage> sheets = sandbox::art::contactSheets();
  for (int i = 0; i < sheets.size(); ++i) {
    const QString file = QDir(folder).filePath(QString("card-sheet-%1.png").arg(i + 1));
    if (!sheets[i].save(file)) {
      err << "cardsandbox: cannot write " << file << "\n";
      return 1;
    }
    out << file << "\n";
  }
  return 0;
}

// A whole number from 0 to max, when the option is given.
bool readCount(const QCommandLineParser& parser, const QString& name, int max, int* value) {
  if (!parser.isSet(name)) return true;
  bool ok = false;
  const uint n = parser.value(name).toUInt(&ok);
  if (!ok || n > uint(max)) return false;
  *value = int(n);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  writeMessage = qInstallMessageHandler(quietNetworkDiagnostics);
  // Pictures are drawn off screen; the sandbox never opens a window.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName("cardsandbox");
  QCoreApplication::setApplicationVersion("1.1.0");

  QCommandLineParser parser;
  parser.setApplicationDescription("Local game API, web host and fight server for the card game client.");
  parser.addHelpOption();
  parser.addOptions({
      {"api-port", "Game API port (0: any free port).", "N", "8081"},
      {"web-port", "Web host port (0: any free port).", "N", "8080"},
      {"fight-port", "Fight server port (0: any free port).", "N", "8082"},
      {"db", "SQLite database file (default: in memory).", "FILE"},
      {"seed", "Seed for every random choice.", "N", "1"},
      {"create-account", "Create an account with a character (repeatable).", "IDENTITY[:PSEUDO]"},
      {"account-experience", "Experience given to each account --create-account names (its level follows).", "XP", "0"},
      {"computer-game", "Start a game against the computer for this account.", "IDENTITY"},
      {"no-welcome", "New characters start without the computer players' friend, friend request and guild invitation."},
      {"versus-computer-after", "Seconds alone in the versus queue before a computer steps in (negative: never).", "N",
       "60"},
      {"card-sheets", "Write pages of every card picture as the client shows them to DIR, then exit.", "DIR"},
      {"reply-delay", "Test mode, a slow network: every HTTP reply waits MS.", "MS", "0"},
      {"reply-jitter", "Test mode: the reply delay varies by up to MS either way.", "MS", "0"},
      {"max-connections-per-source", "Open HTTP connections allowed from one address.", "N", "512"},
  });
  parser.process(app);

  QTextStream out(stdout);
  QTextStream err(stderr);
  if (parser.isSet("card-sheets")) return writeCardSheets(parser.value("card-sheets"), out, err);
  sandbox::Options options;
  if (!readPort(parser, "api-port", &options.apiPort) || !readPort(parser, "web-port", &options.webPort) ||
      !readPort(parser, "fight-port", &options.fightPort)) {
    err << "cardsandbox: a port must be a number from 0 to 65535\n";
    return 2;
  }
  options.databaseFile = parser.value("db");
  bool seedOk = true;
  if (parser.isSet("seed")) options.seed = parser.value("seed").toUInt(&seedOk);
  if (!seedOk) {
    err << "cardsandbox: --seed needs a number\n";
    return 2;
  }

  bool delayOk = true;
  const int versusComputerAfter = parser.value("versus-computer-after").toInt(&delayOk);
  if (!delayOk) {
    err << "cardsandbox: --versus-computer-after needs a number of seconds\n";
    return 2;
  }
  options.welcomeNewPlayers = !parser.isSet("no-welcome");
  if (!readCount(parser, "reply-delay", 600000, &options.replyDelayMs) ||
      !readCount(parser, "reply-jitter", 600000, &options.replyJitterMs) ||
      !readCount(parser, "max-connections-per-source", 1000000, &options.maxConnectionsPerSource) ||
      options.maxConnectionsPerSource == 0) {
    err << "cardsandbox: --reply-delay and --reply-jitter need milliseconds, --max-connections-per-source a "
           "positive number\n";
    return 2;
  }
  int accountExperience = 0;
  if (!readCount(parser, "account-experience", 1000000, &accountExperience)) {
    err << "cardsandbox: --account-experience needs a number from 0 to 1000000\n";
    return 2;
  }

  sandbox::Sandbox sandbox(options);
  sandbox.setVersusComputerDelay(versusComputerAfter);
  if (!sandbox.start()) {
    err << "cardsandbox: " << sandbox.errorText() << "\n";
    return 1;
  }

  QHash<QString, qint64> created;
  for (const QString& account : parser.values("create-account")) {
    const QString identity = account.section(':', 0, 0);
    QString pseudo = account.section(':', 1);
    if (identity.isEmpty()) continue;
    if (pseudo.isEmpty()) pseudo = kDefaultPseudo;
    const qint64 userId = sandbox.createAccount(identity, pseudo);
    if (userId > 0 && accountExperience > 0) sandbox.giveExperience(userId, accountExperience);
    created.insert(identity, userId);
    // The identity signs its device in: it is not written out.
    out << "account " << pseudo << " user " << created.value(identity) << "\n";
  }
  if (parser.isSet("computer-game")) {
    const QString identity = parser.value("computer-game");
    qint64 userId = created.value(identity, 0);
    if (userId <= 0) userId = sandbox.createAccount(identity, kDefaultPseudo);
    if (userId > 0) out << "computer game " << sandbox.startComputerGame(userId) << " for user " << userId << "\n";
  }

  out << "api port " << sandbox.apiPort() << "\n"
      << "web port " << sandbox.webPort() << "\n"
      << "fight port " << sandbox.fightPort() << "\n";
  out.flush();

  quitOnSignals(app);
  const int code = app.exec();
  sandbox.stop();
  return code;
}
