/*
 * Builds commands as plain text; the named functions fix the word and the number of arguments and
 * leave the format to command().
 */
#include "FightCommands.h"

namespace net {

// Nothing is escaped, so an argument must hold neither "/" nor "|". useItem("12", "34") gives
// "useitem/12/34|".
QString FightCommands::command(const QString& name, const QStringList& args) {
  QString out = name;
  for (const QString& arg : args) out += QLatin1Char('/') + arg;
  out += QLatin1Char('|');
  return out;
}

QString FightCommands::authLine(const QString& userid, const QString& password) {
  return userid + QLatin1Char('/') + password;
}

QString FightCommands::useItem(const QString& source, const QString& target) {
  return command(QStringLiteral("useitem"), {source, target});
}

QString FightCommands::tryDblClk(const QString& card) { return command(QStringLiteral("trydblclk"), {card}); }

QString FightCommands::getItem(const QString& id) { return command(QStringLiteral("getitem"), {id}); }

QString FightCommands::getPlayAnim(const QString& d1, const QString& d2, const QString& d3) {
  return command(QStringLiteral("getplayanim"), {d1, d2, d3});
}

}  // namespace net
