#pragma once
// Runs a script of driver commands, one a line; "#" starts a comment. The first
// command that fails ends the program with status 1; "quit" ends it with 0.
// "maybe COMMAND" runs the command and goes on whether it worked or not.
// "if PATH shown|hidden" runs the lines up to its "end" only when the control
// is (or is not) shown at that moment; blocks may nest. It prints each shot it
// writes; with verbose on, every command, every condition and every failure a
// "maybe" went on after too.
#include <QString>
#include <QStringList>
#include <functional>

class Gogogo;

namespace automation {

class ScriptRunner {
 public:
  using Exit = std::function<void(int status, const QString& message)>;
  using Output = std::function<void(const QString& line)>;
  ScriptRunner(Gogogo& main, Exit exit);
  bool load(const QString& file, QString* why);
  void setLines(const QStringList& lines) { lines_ = lines; }
  void setVerbose(bool verbose) { verbose_ = verbose; }
  // Where the runner's lines go (standard output unless set).
  void setOutput(Output output) { out_ = std::move(output); }
  // Runs every line; returns the exit status it asked for.
  int run();
  // One command; false with the reason when it fails. `quit` sets *quit.
  bool runLine(const QString& line, bool* quit, QString* why);

 private:
  bool runCommand(const QString& line, bool* quit, QString* why);
  // True when the line is an "if"; *holds tells whether its block runs, *why what is wrong with it.
  bool condition(const QString& line, bool* holds, QString* why) const;
  // The line of the "end" that closes the block opened at `from` (the end of the script when none).
  int skipBlock(int from) const;
  void say(const QString& line) const;
  Gogogo& m;
  Exit exit_;
  Output out_;
  QStringList lines_;
  bool verbose_ = false;
};

}  // namespace automation
