// With every logging category at the debug level, a sign-in and a fight write
// neither the bearer token, nor the fight password, nor the device identity:
// not the client, not the sandbox, not Qt's own categories, and this before
// the client's log filter (platform/LogRedaction) masks anything.
#include "FightSteps.h"

#include "app/Gogogo.h"
#include "fight/Fight.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

QStringList captured;

void capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
  captured << QString("%1: %2").arg(context.category ? context.category : "", message);
}

}  // namespace

class LogSecrets : public QObject {
  Q_OBJECT

 private slots:
  void signInAndFightWriteNoSecret() {
    captured.clear();
    const QtMessageHandler before = qInstallMessageHandler(capture);
    QLoggingCategory::setFilterRules("*.debug=true");

    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.prepare());
    s.idg = f.server->startComputerGame(f.userId);
    QVERIFY(s.startClient());
    QVERIFY(s.throughPresentation());
    QVERIFY(s.waitPlayable());
    QVERIFY(s.press("onfight.killme"));
    QVERIFY(s.waitFor([&] { return f.client->shown("loose"); }, "defeat"));
    const QStringList secrets{f.client->session().bearer, f.client->fight().game().socketpwd, f.identity};
    f.stopClient();
    f.stopServer();

    QLoggingCategory::setFilterRules("");
    qInstallMessageHandler(before);
    for (const QString& secret : secrets) QVERIFY(secret.size() >= 16);
    // The categories were on: the client's and Qt's own diagnostics came through.
    QVERIFY2(captured.size() > 20, qPrintable(captured.join('\n')));
    for (const QString& line : captured)
      for (const QString& secret : secrets) QVERIFY2(!line.contains(secret), qPrintable(line.left(300)));
  }
};

QTEST_MAIN(LogSecrets)
#include "log_secrets.moc"
