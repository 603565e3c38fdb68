#pragma once
// The text of every command written on the fight connection: its name, each
// argument after a "/", then "|". Arguments are written as the server sent them.
#include <QString>
#include <QStringList>

namespace net {

class FightCommands {
 public:
  // Any command: name + "/" + each argument, then the terminator.
  static QString command(const QString& name, const QStringList& args = {});

  // The first text on a new connection; the only one without a terminator.
  static QString authLine(const QString& userid, const QString& password);

  static QString players() { return QStringLiteral("players|"); }
  static QString refreshme() { return QStringLiteral("refreshme|"); }
  static QString status() { return QStringLiteral("status|"); }
  static QString op() { return QStringLiteral("OP|"); }
  static QString myready() { return QStringLiteral("myready|"); }
  static QString myinused() { return QStringLiteral("myinused|"); }
  static QString yourinused() { return QStringLiteral("yourinused|"); }
  static QString ontrans() { return QStringLiteral("ontrans|"); }
  static QString getplayable() { return QStringLiteral("getplayable|"); }
  static QString killme() { return QStringLiteral("killme|"); }
  static QString passer() { return QStringLiteral("passer|"); }
  static QString next() { return QStringLiteral("next|"); }
  // Two commands in one write.
  static QString goskipnext() { return QStringLiteral("goskipnext|myinused|"); }
  static QString waitnext() { return QStringLiteral("waitnext|"); }

  static QString useItem(const QString& source, const QString& target);
  static QString tryDblClk(const QString& card);
  static QString getItem(const QString& id);
  static QString getPlayAnim(const QString& d1, const QString& d2, const QString& d3);
};

}  // namespace net
