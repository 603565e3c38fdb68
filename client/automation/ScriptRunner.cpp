#include "ScriptRunner.h"

#include "Driver.h"
#include "app/Gogogo.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace automation {

ScriptRunner::ScriptRunner(Gogogo& main, Exit exit) : m(main), exit_(std::move(exit)) {}

bool ScriptRunner::load(const QString& file, QString* why) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    if (why) *why = "cannot read script " + file;
    return false;
  }
  lines_ = QString::fromUtf8(f.readAll()).split('\n');
  return true;
}

bool ScriptRunner::runLine(const QString& raw, bool* quit, QString* why) {
  QString line = raw;
  const int hash = line.indexOf('#');
  if (hash >= 0) line = line.left(hash);
  line = line.trimmed();
  if (line.isEmpty()) return true;
  std::printf("script: %s\n", qPrintable(line));
  std::fflush(stdout);
  if (line.startsWith("maybe ")) {
    QString ignored;
    if (!runLine(line.mid(6), quit, &ignored)) std::printf("script: went on after: %s\n", qPrintable(ignored));
    return true;
  }
  const QString cmd = line.section(' ', 0, 0);
  const QString rest = line.section(' ', 1).trimmed();
  Driver d(m);
  if (cmd == "press") return d.press(rest, why);
  if (cmd == "type") return d.type(rest, why);
  if (cmd == "swipe") {
    const QStringList a = rest.split(' ', Qt::SkipEmptyParts);
    if (a.size() != 2 || (a[1] != "up" && a[1] != "down")) {
      if (why) *why = "usage: swipe PATH up|down";
      return false;
    }
    return d.swipe(a[0], a[1] == "up", why);
  }
  if (cmd == "wait") {
    const QStringList a = rest.split(' ', Qt::SkipEmptyParts);
    if (a.size() < 2 || (a[1] != "shown" && a[1] != "hidden")) {
      if (why) *why = "usage: wait PATH shown|hidden [MS]";
      return false;
    }
    const int ms = a.size() > 2 ? a[2].toInt() : 10000;
    return d.waitShown(a[0], a[1] == "shown", ms > 0 ? ms : 10000, why);
  }
  if (cmd == "expect-text") {
    const QString path = rest.section(' ', 0, 0);
    return d.expectText(path, rest.section(' ', 1), why);
  }
  if (cmd == "shot") return d.shot(rest, why);
  if (cmd == "pause") {
    d.pause(rest.toInt());
    return true;
  }
  if (cmd == "quit") {
    *quit = true;
    return true;
  }
  if (why) *why = "unknown command " + cmd;
  return false;
}

int ScriptRunner::run() {
  for (int i = 0; i < lines_.size(); ++i) {
    bool quit = false;
    QString why;
    if (!runLine(lines_[i], &quit, &why)) {
      const QString msg = QString("script: line %1 failed: %2").arg(i + 1).arg(why);
      if (exit_) exit_(1, msg);
      return 1;
    }
    if (quit) {
      if (exit_) exit_(0, QString());
      return 0;
    }
  }
  // Ran out of lines without quit: the caller decides whether to go on.
  if (exit_) exit_(-1, QString());
  return -1;
}

}  // namespace automation
