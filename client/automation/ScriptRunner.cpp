/*
 * Interprets a script line by line and carries it out through a Driver. The lines must be set by
 * load() or setLines() before run(), which lets condition() pick out the "if" lines and sends the
 * others through runLine() to runCommand(). Reasons for failure travel back up through the why
 * pointers, and run() adds the line number before handing status and message to the exit callback.
 */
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
  // Empty lines are kept, so an index plus one is the line number in the file, as the failure
  // messages need.
  lines_ = QString::fromUtf8(f.readAll()).split('\n');
  return true;
}

void ScriptRunner::say(const QString& line) const {
  if (out_) {
    out_(line);
    return;
  }
  std::printf("%s\n", qPrintable(line));
  // Flushed at once so that a reader on a pipe sees the progress while the script is still
  // running.
  std::fflush(stdout);
}

bool ScriptRunner::runLine(const QString& raw, bool* quit, QString* why) {
  QString line = raw;
  // Cuts at the first "#" wherever it stands, so text to type or to expect cannot contain one.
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
    // quit is passed on, so "maybe quit" still ends the script.
    if (!runCommand(rest, quit, &ignored) && verbose_) say("script: went on after: " + ignored);
    return true;
  }
  // The blocks themselves are walked by run(); a line alone does nothing.
  if (cmd == "if" || cmd == "end") return true;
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
    // A time that is missing, zero, negative or not a number becomes 10000 ms.
    return d.waitShown(a[0].split('|', Qt::SkipEmptyParts), a[1] == "shown", ms > 0 ? ms : 10000, why);
  }
  if (cmd == "expect-text") {
    const QString path = rest.section(' ', 0, 0);
    // The remainder after the path is the expected text, inner spaces included; with no remainder
    // the control's text must be empty.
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

// A malformed "if" also returns true, with *why filled, so run() must look at the reason before it
// trusts *holds.
bool ScriptRunner::condition(const QString& raw, bool* holds, QString* why) const {
  const QStringList a = raw.section('#', 0, 0).split(' ', Qt::SkipEmptyParts);
  if (a.isEmpty() || a[0] != "if") return false;
  if (a.size() != 3 || (a[2] != "shown" && a[2] != "hidden")) {
    if (why) *why = "usage: if PATH shown|hidden";
    *holds = false;
    return true;
  }
  // Looks once, without waiting; a missing control counts as hidden.
  platform::DisplayObject* o = Driver(m).find(a[1]);
  const bool shown = o && o->isShown();
  *holds = a[2] == "shown" ? shown : !shown;
  return true;
}

int ScriptRunner::skipBlock(int from) const {
  int depth = 0;
  for (int i = from + 1; i < lines_.size(); ++i) {
    const QString cmd = lines_[i].section('#', 0, 0).trimmed().section(' ', 0, 0);
    if (cmd == "if") ++depth;
    if (cmd == "end" && depth-- == 0) return i;
  }
  return int(lines_.size());
}

int ScriptRunner::run() {
  for (int i = 0; i < lines_.size(); ++i) {
    bool holds = true;
    QString bad;
    if (condition(lines_[i], &holds, &bad)) {
      if (!bad.isEmpty()) {
        if (exit_) exit_(1, QString("script: line %1 failed: %2").arg(i + 1).arg(bad));
        return 1;
      }
      if (verbose_) say(QString("script: %1 (%2)").arg(lines_[i].trimmed(), holds ? "yes" : "no"));
      // i now stands on the "end" and the loop steps past it; without an "end" it is the line
      // count and the loop finishes.
      if (!holds) i = skipBlock(i);
      continue;
    }
    bool quit = false;
    QString why;
    if (!runLine(lines_[i], &quit, &why)) {
      const QString msg = QString("script: line %1 failed: %2").arg(i + 1).arg(why);
      // The return below still matters, as the callback may come back instead of ending the
      // program.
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
