// The log filter: secrets are masked by where they stand or by their shape,
// Qt's network categories write nothing below warnings, the rest goes through.
#include "platform/LogRedaction.h"

#include <QLoggingCategory>
#include <QtTest>

using platform::LogRedaction;

namespace {

// Messages that made it through the filter to keep(), in order of arrival. The test empties it
// before it installs the handler.
QStringList written;
void keep(QtMsgType, const QMessageLogContext&, const QString& message) { written << message; }

}  // namespace

class LogRedactionTest : public QObject {
  Q_OBJECT

 private slots:
  void secretsAreMasked_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    // Forty hex digits here, and 32 in mixed case for the password below, so the rows cover both
    // lengths.
    const QString token = "3f1c9a0b7e2d4c6a8b0f1e2d3c4b5a697887a6b5";
    const QString pwd = "0123456789abcdef0123456789ABCDEF";
    QTest::newRow("authorization header") << "(\"Authorization\": \"Bearer " + token + "\")"
                                          << "(\"Authorization\": \"Bearer <hidden>\")";
    QTest::newRow("token reply") << "{\"bearer\":\"" + token + "\"}"
                                 << "{\"bearer\":\"<hidden>\"}";
    QTest::newRow("identity in the token call") << "GET http://h/V1/gettoken/abc-def?x=1 failed"
                                                << "GET http://h/V1/gettoken/<hidden>?x=1 failed";
    // Masking stops at the "&", so the next variable stays readable.
    QTest::newRow("identity in a form") << "uuid=260314AB12CD34EF&pseudo=Max"
                                        << "uuid=<hidden>&pseudo=Max";
    // The same 16 characters with no key beside them: their shape alone has to give them away.
    QTest::newRow("identity by its shape") << "device 260314AB12CD34EF ready"
                                           << "device <hidden> ready";
    // The number before the slash stays, and what follows it is hidden.
    QTest::newRow("fight sign-in line") << "wrote 12/" + pwd << "wrote 12/<hidden>";
    QTest::newRow("pending game reply") << "{\"pwd\":\"secret\",\"port\":8082}"
                                        << "{\"pwd\":\"<hidden>\",\"port\":8082}";
    // Guards against masking too much: a seven-digit game number is no identity.
    QTest::newRow("nothing secret") << "cards beyond 200 in one list dropped, game 1234567"
                                    << "cards beyond 200 in one list dropped, game 1234567";
  }

  void secretsAreMasked() {
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(LogRedaction::redact(message), expected);
  }

  // Also when the rules switch everything on afterwards.
  void networkCategoriesStayQuietBelowWarnings() {
    written.clear();
    // keep() has to go in before install(), because the filter passes its output on to the handler
    // it found. The other way round, keep() would receive the raw text.
    const QtMessageHandler before = qInstallMessageHandler(keep);
    LogRedaction::install();
    QLoggingCategory::setFilterRules("*.debug=true");
    const QLoggingCategory network("qt.network.http2"), ours("card.net.api");
    qCDebug(network) << "headers Bearer abc";
    qCWarning(network) << "stream reset, Bearer abc";
    qCDebug(ours) << "call welcome";
    // Rules and handler belong to the whole process. They are put back before the comparison,
    // since a failing QCOMPARE leaves the function at once.
    QLoggingCategory::setFilterRules("");
    qInstallMessageHandler(before);
    QCOMPARE(written, (QStringList{"stream reset, Bearer <hidden>", "call welcome"}));
    QCOMPARE(written, (QStringList{"stream reset, Bearer <hidden>", "call welcome"}));
  }
};

QTEST_GUILESS_MAIN(LogRedactionTest)
#include "platform_logredaction.moc"
