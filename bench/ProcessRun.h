#pragma once
// Whole processes for the start-up and idle benches: a real cardsandbox on free
// ports, client data folders holding a stored and cached catalogue, and
// programs timed from exec to a line they print.
// Header only: every bench/*.cpp is a program of its own.
#include "catalogue/ItemRecord.h"
#include "platform/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace benchproc {

inline QString program(const QString& name) { return QCoreApplication::applicationDirPath() + "/" + name; }

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Waits for a line starting with `prefix` on the process's stdout.
inline bool waitForLine(QProcess& p, const QByteArray& prefix, int timeoutMs, QByteArray* line = nullptr) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    while (p.canReadLine()) {
      const QByteArray l = p.readLine().trimmed();
      if (l.startsWith(prefix)) {
        if (line) *line = l;
        return true;
      }
    }
    if (p.state() == QProcess::NotRunning) return false;
    p.waitForReadyRead(50);
  }
  return false;
}

inline void end(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.kill();
  p.waitForFinished(5000);
}

// Seconds of CPU (user and system) the process has used so far, from /proc.
inline double cpuSeconds(qint64 pid) {
  QFile f(QString("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray stat = f.readAll();
  // Fields after the command name, which is in parentheses and may hold spaces.
  const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return -1;
  // utime and stime are fields 14 and 15 of the whole line, 12 and 13 here.
  return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// The peak resident size of the process so far, in MiB.
inline double peakMiB(qint64 pid) {
  QFile f(QString("/proc/%1/status").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}

// cardsandbox on free ports with one account.
class SandboxProcess {
 public:
  static constexpr const char* kIdentity = "250101BENCHAAAAA";
  bool start() {
    proc.setProgram(program("cardsandbox"));
    proc.setArguments({"--api-port", "0", "--web-port", "0", "--fight-port", "0", "--db",
                       dir.filePath("sandbox.sqlite"), "--create-account", QString(kIdentity) + ":Bencher",
                       "--no-welcome"});
    proc.start();
    QByteArray line;
    if (!waitForLine(proc, "api port", 20000, &line)) return false;
    apiPort = line.split(' ').value(2).toInt();
    if (!waitForLine(proc, "web port", 5000, &line)) return false;
    webPort = line.split(' ').value(2).toInt();
    return apiPort > 0 && webPort > 0;
  }
  ~SandboxProcess() { end(proc); }
  QTemporaryDir dir;
  QProcess proc;
  int apiPort = 0, webPort = 0;
};

// A catalogue of n items shaped like the sandbox's own records (names, texts,
// the popup's lists), as the store and the cached reply hold it.
inline nlohmann::ordered_json catalogue(int n) {
  const auto& items = sandbox::catalogue();
  auto list = nlohmann::ordered_json::array();
  for (int i = 0; i < n; ++i) {
    nlohmann::ordered_json record = sandbox::itemRecord(items[std::size_t(i) % items.size()], "en");
    record["id"] = i + 1;
    list.push_back(std::move(record));
  }
  return list;
}

// A client's private storage folder for a device that has a character, with a
// catalogue of `items` records stored and its reply in the device cache, as a
// device leaves them after its first start.
class ClientData {
 public:
  ClientData(const SandboxProcess& sandbox, int items) : sandbox_(sandbox), items_(items) {}

  QStringList arguments() const {
    return {"--headless",
            "--data",
            dir.path(),
            "--api",
            QString("http://127.0.0.1:%1/V1").arg(sandbox_.apiPort),
            "--webhost",
            QString("127.0.0.1:%1").arg(sandbox_.webPort),
            "--stage",
            "1334x750",
            "--lang",
            "en",
            "--identity",
            SandboxProcess::kIdentity,
            "--report-menu-frame"};
  }

  // One start stores the catalogue reply; it is then replaced by the bench's catalogue.
  bool prepare() {
    const auto items = catalogue(items_);
    {
      platform::KeyValueStore store(dir.path(), "qmk");
      store.set("db1", QByteArray::fromStdString(items.dump()));
      // The pictures' download finished: a start does not resume it.
      store.set("pictures1", "1");
      store.flush();
    }
    QProcess first;
    first.start(program("cardclient"), arguments());
    const bool menu = waitForLine(first, "menu-frame", 30000);
    end(first);
    if (!menu) return false;
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (!path.contains("/items/list/")) continue;
      QFile f(path);
      const QByteArray reply = QByteArray::fromStdString(nlohmann::ordered_json{{"items", items}}.dump());
      return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(reply) == reply.size();
    }
    return false;
  }

  QTemporaryDir dir;

 private:
  const SandboxProcess& sandbox_;
  int items_;
};

// One start of a program, timed from exec to its line; the process is left running.
struct TimedStart {
  std::unique_ptr<QProcess> proc = std::make_unique<QProcess>();
  double ms = -1;
  bool start(const QString& name, const QStringList& args, const QByteArray& line, int timeoutMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    proc->start(program(name), args);
    if (!waitForLine(*proc, line, timeoutMs)) return false;
    ms = clock.nsecsElapsed() / 1e6;
    return true;
  }
  ~TimedStart() { end(*proc); }
};

}  // namespace benchproc
