// Meeting another player: the versus queue and fight requests.
#include "Sandbox.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

class SandboxMatchesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sandbox::Sandbox> server;
  QNetworkAccessManager net;
  qint64 alice = 0, bob = 0, carol = 0;
  QString a, b, c;  // their tokens

  struct Reply {
    QByteArray body;
    Json json;
  };

  Reply call(const QString& token, const QByteArray& method, const QString& path, const QByteArray& body = {}) {
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/V1%2").arg(server->apiPort()).arg(path)));
    if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    if (method != "GET") request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = net.sendCustomRequest(request, method, body);
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished()) done.wait(20000);
    Reply r{reply->readAll(), {}};
    r.json = Json::parse(r.body.toStdString(), nullptr, false);
    reply->deleteLater();
    return r;
  }

  QString tokenFor(const QString& identity) {
    return QString::fromStdString(call({}, "GET", "/gettoken/" + identity).json.value("bearer", ""));
  }

  Json pending(const QString& token) { return call(token, "GET", "/games/?id=me").json["gamespending"]; }
  static QByteArray form(const QString& text) { return text.toUtf8(); }

 private slots:
  void init() {
    sandbox::Options options;
    options.apiPort = options.webPort = options.fightPort = 0;
    server = std::make_unique<sandbox::Sandbox>(options);
    alice = server->createAccount("DEV-A", "Alice");
    bob = server->createAccount("DEV-B", "Bob");
    carol = server->createAccount("DEV-C", "Carol");
    QVERIFY2(server->start(), qPrintable(server->errorText()));
    server->setVersusComputerDelay(3600);
    a = tokenFor("DEV-A");
    b = tokenFor("DEV-B");
    c = tokenFor("DEV-C");
    QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
  }

  void cleanup() { server.reset(); }

  void versusQueueMatchesTheTwoFirstWaiting() {
    QCOMPARE(call(a, "POST", "/games/", "type=versus&release=101").json["ok"].get<int>(), 1);
    QVERIFY(pending(a).empty());
    QVERIFY(call(b, "POST", "/games/", "type=versus&release=101").json.contains("idg"));
    const Json ga = pending(a), gb = pending(b);
    QCOMPARE(ga["idg"], gb["idg"]);
    QCOMPARE(ga["p"].get<int>(), 1);  // Alice waited longer
    QCOMPARE(gb["p"].get<int>(), 2);
    // Carol finds the queue empty again.
    call(c, "POST", "/games/", "type=versus&release=101");
    QVERIFY(pending(c).empty());
  }

  void leavingTheQueueAnswersAndTakesThePlayerOut() {
    call(a, "POST", "/games/", "type=versus&release=101");
    const Reply left = call(a, "DELETE", "/games/", "id=me");
    QVERIFY(!left.body.isEmpty());
    QCOMPARE(left.json["ok"].get<int>(), 1);
    call(b, "POST", "/games/", "type=versus&release=101");
    QVERIFY(pending(a).empty());
    QVERIFY(pending(b).empty());
  }

  void aLoneWaiterMeetsTheComputer() {
    server->setVersusComputerDelay(0);
    call(a, "POST", "/games/", "type=versus&release=101");
    const Json game = pending(a);
    QVERIFY(game.is_object());
    QCOMPARE(game["p"].get<int>(), 1);
    QVERIFY(pending(b).empty());
  }

  void anAcceptedRequestStartsTheGame() {
    QVERIFY(call(a, "POST", "/games/requests/", form(QString("id=%1").arg(bob))).json.contains("ok"));
    QCOMPARE(call(a, "GET", "/games/requests/").json["code"].get<int>(), 0);
    QCOMPARE(call(c, "GET", "/games/requests/?id=me&type=to").json["code"].get<int>(), 0);

    const Json asked = call(b, "GET", "/games/requests/?id=me&type=to").json;
    QCOMPARE(asked["code"].get<int>(), 1);
    QCOMPARE(asked["mem2"].get<qint64>(), alice);
    QCOMPARE(asked["pseudo"].get<std::string>(), std::string("Alice"));
    const QByteArray accept = form(QString("id=%1&userid=%2").arg(asked["id"].get<qint64>()).arg(alice));
    QVERIFY(call(c, "PUT", "/games/requests/", accept).json.contains("error"));  // not Carol's to answer
    QVERIFY(call(b, "PUT", "/games/requests/", accept).json.contains("idg"));
    QVERIFY(call(b, "PUT", "/games/requests/", accept).json.contains("error"));  // answered once

    QCOMPARE(call(a, "GET", "/games/requests/").json["code"].get<int>(), 10);
    QCOMPARE(pending(a)["idg"], pending(b)["idg"]);
    QCOMPARE(pending(a)["p"].get<int>(), 1);
    QCOMPARE(call(b, "GET", "/games/requests/?id=me&type=to").json["code"].get<int>(), 0);
    call(a, "DELETE", "/games/requests/", "id=me");
    QCOMPARE(call(a, "GET", "/games/requests/").json["code"].get<int>(), 0);
  }

  void aRefusedRequestSaysSo() {
    call(a, "POST", "/games/requests/", form(QString("id=%1").arg(bob)));
    const qint64 id = call(b, "GET", "/games/requests/?id=me&type=to").json["id"].get<qint64>();
    QVERIFY(call(c, "DELETE", "/games/requests/", form(QString("id=%1").arg(id))).json.contains("error"));
    QVERIFY(call(b, "DELETE", "/games/requests/", form(QString("id=%1").arg(id))).json.contains("ok"));
    QCOMPARE(call(a, "GET", "/games/requests/").json["code"].get<int>(), 1);
    QVERIFY(pending(a).empty() && pending(b).empty());
  }

  void badProposalsAreRefused_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("nobody") << QByteArray("id=");
    QTest::newRow("not a number") << QByteArray("id=abc");
    QTest::newRow("unknown player") << QByteArray("id=987654");
    QTest::newRow("garbage") << QByteArray("\xff\x00==&&", 6);
  }

  void badProposalsAreRefused() {
    QFETCH(QByteArray, body);
    QVERIFY(call(a, "POST", "/games/requests/", body).json.contains("error"));
    QVERIFY(call(a, "POST", "/games/requests/", form(QString("id=%1").arg(alice))).json.contains("error"));
  }
};

QTEST_MAIN(SandboxMatchesTest)
#include "sandbox_matches.moc"
