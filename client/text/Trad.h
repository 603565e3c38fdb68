#pragma once
// The text table: every translated text of the client, by row number.
#include <QString>
#include <QStringList>

class Trad {
 public:
  static constexpr int rowCount = 53;

  static QStringList en;
  static QStringList fr;
  static QStringList t;  // the current column: en or fr

  // Fills both columns and makes t the column of lang ("fr" -> fr, anything else -> en).
  // Running it again gives the same result.
  static void setLangage(const QString& lang);
  // The language the client uses on a device set to deviceCode: only the exact
  // codes "en" and "fr" are recognised.
  static QString languageFor(const QString& deviceCode);
};
