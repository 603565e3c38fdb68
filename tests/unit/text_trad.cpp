// The text table: language choice and both columns.
#include "text/Trad.h"

#include <QtTest>

// Tests a `Trad` on its own, with no client or screen. Both columns are filled whichever language
// is chosen; the choice only decides which one `t` equals. Rows are reached by number or through
// `Text`, and the last tests hold those two ways together.
class TextTrad : public QObject {
  Q_OBJECT
 private slots:
  void languageFor_data();
  void languageFor();
  void columns_data();
  void columns();
  void rows_data();
  void rows();
  void lessonsAreWrittenInBothLanguages();
  void setLangageAgainGivesTheSameTable();
  void everyTextIsWrittenInBothLanguages();
  void namedRowsAreTheNumberedRows();
};

// Only the exact text "fr" selects French. A region suffix or capitals already give English, so a
// caller with "fr-FR" must shorten it first.
void TextTrad::languageFor_data() {
  QTest::addColumn<QString>("device");
  QTest::addColumn<QString>("lang");
  QTest::newRow("en") << "en"
                      << "en";
  QTest::newRow("fr") << "fr"
                      << "fr";
  QTest::newRow("fr with region") << "fr-FR"
                                  << "en";
  QTest::newRow("fr with underscore region") << "fr_CA"
                                             << "en";
  QTest::newRow("German") << "de"
                          << "en";
  QTest::newRow("upper case") << "FR"
                              << "en";
  QTest::newRow("empty") << ""
                         << "en";
}

void TextTrad::languageFor() {
  QFETCH(QString, device);
  QFETCH(QString, lang);
  QCOMPARE(Trad::languageFor(device), lang);
}

void TextTrad::columns_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<bool>("french");
  QTest::newRow("en") << "en" << false;
  QTest::newRow("fr") << "fr" << true;
  // An unknown language is not an error: the table falls back to the English column.
  QTest::newRow("other") << "de" << false;
}

void TextTrad::columns() {
  QFETCH(QString, lang);
  QFETCH(bool, french);
  Trad trad;
  trad.setLangage(lang);
  // Both columns must have the same length, since one row number is used for either language.
  QCOMPARE(trad.en.size(), 53);
  QCOMPARE(trad.fr.size(), 53);
  QCOMPARE(trad.t, french ? trad.fr : trad.en);
  for (int row = 0; row < 53; ++row) {
    QVERIFY2(!trad.en[row].isEmpty(), qPrintable(QString("en row %1").arg(row)));
    QVERIFY2(!trad.fr[row].isEmpty(), qPrintable(QString("fr row %1").arg(row)));
  }
}

// Rows the other Parts join or compare, with the table's own spelling kept.
void TextTrad::rows_data() {
  // Texts are compared character for character, so any change to one of these rows in the table
  // has to be made here too.
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("en");
  QTest::addColumn<QString>("fr");
  QTest::newRow("0") << 0 << "Ok"
                     << "Oui";
  QTest::newRow("5") << 5 << "You need to donwload the last release on the store !"
                     << QString::fromUtf8("Vous devez télécharger la dernière version du jeu !");
  QTest::newRow("10") << 10 << "OK"
                      << "OK";
  // The sentence is left open: whoever shows it adds the name and the question mark.
  QTest::newRow("14") << 14 << "Do you want to fight with"
                      << "Voulez-vous combattre avec";
  QTest::newRow("20") << 20 << "Cancel"
                      << "Annuler";
  QTest::newRow("38") << 38 << "Wait for an opponent"
                      << "En attente d'adversaire";
  QTest::newRow("40") << 40 << "Connection to Internet impossible"
                      << QString::fromUtf8("Problème de connection Internet");
  QTest::newRow("48") << 48 << "Do you want to dissovle the guild ?"
                      << "Voulez-vous dissoudre la guilde ?";
  // The leading space is part of the text, so a name can be put directly in front of it.
  QTest::newRow("50")
      << 50 << " invit you to join a guild. If you accept you will leave your actual guild..."
      << QString::fromUtf8(" vous invite a rejoindre sa guilde. Si vous acceptez, vous quittez celle ou vous ètes...");
  QTest::newRow("52") << 52 << "Create or join a guild before to invite ..."
                      << QString::fromUtf8("Créez ou rejoignez une guilde pour inviter ...");
}

void TextTrad::rows() {
  QFETCH(int, row);
  QFETCH(QString, en);
  QFETCH(QString, fr);
  const Trad trad("en");
  QCOMPARE(trad.en.at(row), en);
  QCOMPARE(trad.fr.at(row), fr);
}

void TextTrad::lessonsAreWrittenInBothLanguages() {
  const Trad trad("fr");
  for (int row = 21; row <= 37; ++row) {
    QVERIFY2(trad.en[row] != trad.fr[row], qPrintable(QString("row %1").arg(row)));
    // `indexOf` finds the first match. If row 30 repeated row 25 it would return 25 and the check
    // would fail, so no lesson may copy an earlier row.
    QVERIFY2(trad.en.indexOf(trad.en[row]) == row, qPrintable(QString("row %1 repeats").arg(row)));
  }
}

// Choosing a language again must replace the rows and not append to them, which would leave 106 in
// place of 53.
void TextTrad::setLangageAgainGivesTheSameTable() {
  Trad trad("fr");
  const QStringList first = trad.t;
  trad.setLangage("fr");
  QCOMPARE(trad.t, first);
  QCOMPARE(trad.en.size(), 53);
}

void TextTrad::everyTextIsWrittenInBothLanguages() {
  const Trad en("en"), fr("fr");
  // The loop runs to `Text::Count`, so an entry added before it is checked in both languages
  // without a change here.
  for (int i = 0; i < int(Text::Count); ++i) {
    QVERIFY2(!en.text(Text(i)).isEmpty(), qPrintable(QString("en text %1").arg(i)));
    QVERIFY2(!fr.text(Text(i)).isEmpty(), qPrintable(QString("fr text %1").arg(i)));
  }
  QCOMPARE(fr.text(Text::Retry), QString::fromUtf8("Réessayer"));
  // `Text::Count` is no text itself; asking for it gives an empty string and does not read past
  // the table.
  QCOMPARE(en.text(Text::Count), QString());
}

void TextTrad::namedRowsAreTheNumberedRows() {
  const Trad fr("fr");
  for (int row = 0; row < Trad::rowCount; ++row) QCOMPARE(fr.text(Text(row)), fr.t.at(row));
  // Fixed numbers catch an entry inserted or removed in the middle of `Text`, which would shift
  // all the names after it to other rows.
  QCOMPARE(int(Text::Name), 3);
  QCOMPARE(int(Text::ConnectionImpossible), 40);
  QCOMPARE(int(Text::GuildBeforeInviting), 52);
}

// The table holds only strings, so no GUI application is needed.
QTEST_GUILESS_MAIN(TextTrad)
#include "text_trad.moc"
