#include "ScriptRunner.h"

#include "Driver.h"
#include "app/Gogogo.h"
#include "platform/DisplayObject.h"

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

void ScriptRunner::say(const QString& line) const {
  if (out_) {
    out_(line);
    return;
  }
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

bool ScriptRunner::runLine(const QString& raw, bool* quit, QString* why) {
  QString line = raw;
  const int hash = line.indexOf('#');
  if (hash >= 0) line = line.left(hash);
  line = line.trimmed();
  if (line.isEmpty()) return true;
  if (verbose_) say("script: " + line);
  return runCommand(line, quit, why);
}

bool ScriptRunner::runCommand(const QString& line, bool* quit, QString* why) {
  const QString cmd = line.section(' ', 0, 0);
  const QString rest = line.section(' ', 1).trimmed();
  Driver d(m);
  if (cmd == "maybe") {
    // A failure here is one of the outcomes the script expects: no message but in verbose mode.
    QString ignored;
    if (!runCommand(rest, quit, &ignored) && verbose_) say("script: went on after: " + ignored);
    return true;
  }
  if (cmd == "if-shown") {
    const QString path = rest.section(' ', 0, 0);
    const QString then = rest.section(' ', 1).trimmed();
    if (path.isEmpty() || then.isEmpty()) {
      if (why) *why = "usage: if-shown PATH COMMAND";
      return false;
    }
    platform::DisplayObject* o = d.find(path);
    return o && o->isShown() ? runCommand(then, quit, why) : true;
  }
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
      if (why) *why = "usage: wait PATH[|PATH...] shown|hidden [MS]";
      return false;
    }
    const int ms = a.size() > 2 ? a[2].toInt() : 10000;
    return d.waitShown(a[0].split('|', Qt::SkipEmptyParts), a[1] == "shown", ms > 0 ? ms : 10000, why);
  }
  if (cmd == "expect-text") {
    const QString path = rest.section(' ', 0, 0);
    return d.expectText(path, rest.section(' ', 1), why);
  }
  if (cmd == "shot") {
    if (!d.shot(rest, why)) return false;
    say("shot: " + rest);
    return true;
  }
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
