// Load on the sandbox over loopback: simulated players poll as the client's
// main menu does, against a cardsandbox process; then the same players against
// a trivial Qt HTTP server that answers every request with one fixed body.
// Reports requests per second held, latency percentiles, errors, the
// sandbox's memory before and after, and its CPU time per request against the
// trivial server's.
//
//   bench_sandbox_load [--seconds 20] [--accounts 200] [--speedup 1] [--bare-seconds 10]
//                      [--sandbox PATH] [--sandbox-arg ARG ...]
// The issue's full run is --seconds 60.
#include "LoadAccount.h"
#include "db/CharacterStore.h"

#include <QAbstractHttpServer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHttpServerResponder>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using benchload::LoadStats;
using benchload::Ports;
using benchload::SimulatedAccount;

// What every request of the trivial server gets: enough for the players' menu to go on.
const QByteArray kFixedBody = R"({"bearer":"bench","userid":1,"code":0,"gamespending":[]})";

class FixedBodyServer : public QAbstractHttpServer {
 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    makeResponder(request, socket).write(kFixedBody, "application/json");
    return true;
  }
  void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
};

int runFixedBodyServer() {
  FixedBodyServer server;
  const quint16 port = server.listen(QHostAddress::LocalHost, 0);
  std::printf("api port %u\nfight port 0\n", port);
  std::fflush(stdout);
  return QCoreApplication::exec();
}

// Runs the event loop until pred holds or the time is up. (QTest's waits sleep
// between their rounds, which would add up to 10 ms to every latency measured.)
bool waitFor(const std::function<bool()>& pred, int timeoutMs) {
  QEventLoop loop;
  QTimer poll, deadline;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (pred()) loop.quit();
  });
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(20);
  deadline.start(timeoutMs);
  if (!pred()) loop.exec();
  return pred();
}

struct ProcessFigures {
  qint64 rssKb = 0;
  double cpuSeconds = 0;
};

ProcessFigures figuresOf(qint64 pid) {
  ProcessFigures f;
  QFile status(QString("/proc/%1/status").arg(pid));
  if (status.open(QIODevice::ReadOnly))
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmRSS:")) f.rssKb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
  // Time on a CPU in nanoseconds, every thread: finer than the clock ticks of /proc/PID/stat.
  const QString tasks = QString("/proc/%1/task").arg(pid);
  for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile schedstat(tasks + "/" + task + "/schedstat");
    if (schedstat.open(QIODevice::ReadOnly)) f.cpuSeconds += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
  }
  return f;
}

// A server child process and the ports it printed.
struct Child {
  std::unique_ptr<QProcess> process;
  Ports ports;
};

Child startChild(const QString& program, const QStringList& args) {
  Child c;
  c.process = std::make_unique<QProcess>();
  c.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  c.process->start(program, args);
  QByteArray out;
  (void)waitFor(
      [&] {
        out += c.process->readAllStandardOutput();
        return out.contains("fight port") || c.process->state() == QProcess::NotRunning;
      },
      30000);
  for (const QByteArray& line : out.split('\n')) {
    const quint16 port = quint16(line.split(' ').value(2).toUInt());
    if (line.startsWith("api port")) c.ports.api = port;
    if (line.startsWith("fight port")) c.ports.fight = port;
  }
  return c;
}

struct RunFigures {
  LoadStats stats;
  double seconds = 0;
  ProcessFigures before, after;
};

RunFigures runLoad(const Child& child, int accounts, double speedup, int seconds) {
  RunFigures run;
  std::vector<std::unique_ptr<SimulatedAccount>> players;
  for (int i = 0; i < accounts; ++i)
    players.push_back(std::make_unique<SimulatedAccount>("LOAD-" + QByteArray::number(i), child.ports, speedup,
                                                         quint32(1000 + i), run.stats));
  run.before = figuresOf(child.process->processId());
  QElapsedTimer clock;
  clock.start();
  // Players start spread over one poll period, as clients that opened at different moments.
  for (int i = 0; i < accounts; ++i)
    QTimer::singleShot(int(3000 / speedup * i / accounts), players[i].get(), [p = players[i].get()] { p->start(); });
  (void)waitFor([] { return false; }, seconds * 1000);
  for (auto& p : players) p->stop();
  (void)waitFor(
      [&] { return std::all_of(players.begin(), players.end(), [](const auto& p) { return p->queued() == 0; }); },
      10000);
  run.seconds = clock.elapsed() / 1000.0;
  run.after = figuresOf(child.process->processId());
  return run;
}

qint64 percentile(std::vector<qint64> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void report(const char* name, const RunFigures& r) {
  const size_t n = r.stats.micros.size();
  std::printf("%s: %zu answered in %.1f s = %.1f requests/s; errors %d; fights %d (sign-in refused %d)\n", name, n,
              r.seconds, double(n) / r.seconds, r.stats.errors, r.stats.fights, r.stats.fightsRefused);
  std::printf("  latency ms: p50 %.2f  p99 %.2f  max %.2f\n", percentile(r.stats.micros, 0.50) / 1000.0,
              percentile(r.stats.micros, 0.99) / 1000.0, percentile(r.stats.micros, 1.0) / 1000.0);
  std::printf("  server RSS MB: before %.1f  after %.1f; CPU %.2f s = %.1f us per request\n", r.before.rssKb / 1024.0,
              r.after.rssKb / 1024.0, r.after.cpuSeconds - r.before.cpuSeconds,
              1e6 * (r.after.cpuSeconds - r.before.cpuSeconds) / double(std::max<size_t>(n, 1)));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOptions({
      {"seconds", "Length of the sandbox run.", "N", "20"},
      {"bare-seconds", "Length of the run against the trivial server.", "N", "10"},
      {"accounts", "Simulated players.", "N", "200"},
      {"speedup", "Divides every poll period.", "F", "1"},
      {"sandbox", "The cardsandbox program.", "PATH", QCoreApplication::applicationDirPath() + "/cardsandbox"},
      {"sandbox-arg", "One more argument for cardsandbox (repeatable).", "ARG"},
      {"bare-server", "Be the trivial server (used by the bench itself)."},
  });
  parser.process(app);
  if (parser.isSet("bare-server")) return runFixedBodyServer();
  const int accounts = parser.value("accounts").toInt();
  const double speedup = std::max(0.01, parser.value("speedup").toDouble());

  std::printf("cores %d, load average at start: ", QThread::idealThreadCount());
  QFile loadavg("/proc/loadavg");
  if (loadavg.open(QIODevice::ReadOnly)) std::printf("%s", loadavg.readAll().constData());
  std::printf("\n%d players, poll periods divided by %.2f\n", accounts, speedup);

  // The players are made at level 2, where the versus queue opens.
  const QString level2 = QString::number(sandbox::CharacterStore::kXpPerLevel);
  QStringList sandboxArgs{"--api-port", "0", "--web-port", "0", "--fight-port", "0", "--account-experience", level2};
  for (int i = 0; i < accounts; ++i) sandboxArgs << "--create-account" << QString("LOAD-%1:Load%1").arg(i);
  const Child sandbox = startChild(parser.value("sandbox"), sandboxArgs + parser.values("sandbox-arg"));
  if (!sandbox.ports.api) {
    std::fprintf(stderr, "the sandbox did not start\n");
    return 1;
  }
  const RunFigures loaded = runLoad(sandbox, accounts, speedup, parser.value("seconds").toInt());
  sandbox.process->terminate();
  sandbox.process->waitForFinished(10000);

  const Child bare = startChild(QCoreApplication::applicationFilePath(), {"--bare-server"});
  if (!bare.ports.api) {
    std::fprintf(stderr, "the trivial server did not start\n");
    return 1;
  }
  const RunFigures baseline = runLoad(bare, accounts, speedup, parser.value("bare-seconds").toInt());
  bare.process->terminate();
  bare.process->waitForFinished(10000);

  report("sandbox", loaded);
  report("trivial server", baseline);
  auto perRequest = [](const RunFigures& r) {
    return (r.after.cpuSeconds - r.before.cpuSeconds) / double(std::max<size_t>(r.stats.micros.size(), 1));
  };
  std::printf("sandbox CPU per request / trivial server's: %.2f\n",
              perRequest(loaded) / std::max(1e-9, perRequest(baseline)));
  return 0;
}
