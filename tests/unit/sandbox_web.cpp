// The web host: the session page, the sign-up form and the drawn pictures.
#include "Sandbox.h"
#include "fight/FightReplies.h"
#include "fight/Transactions.h"
#include "layout/LayoutData.h"
#include "rules/FightRules.h"
#include "ui/Perso.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Starts a sandbox server before each test and asks it for pages and pictures over HTTP on the
// loopback address. Requests go through web() and fetch(), which wait for the answer; decode()
// turns picture bytes into an image and signUp() parses the form's JSON answer. The fight tests
// also work on the server object: they create an account, start a game for it and read or change
// its rules through arrangeFight(). QtTest calls init() and cleanup() around every data row, so
// the server and its ports change from row to row.
class SandboxWebTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sandbox::Sandbox> server;
  // Outlives the servers: the same manager sends the requests of all tests, whichever server is
  // running.
  QNetworkAccessManager net;

  // Holds copies of what the network reply carried, so it stays valid once that object is deleted.
  // A status of 0 means that no HTTP status arrived.
  struct Reply {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
  };

  // Turns the asynchronous request into a blocking call by running the event loop until the reply
  // finishes.
  Reply fetch(quint16 port, const QString& path, const QByteArray& method = "GET", const QByteArray& body = {}) {
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1%2").arg(port).arg(path)));
    if (method != "GET") request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = net.sendCustomRequest(request, method, body);
    QSignalSpy done(reply, &QNetworkReply::finished);
    // A reply that has already finished would not signal again, so waiting for it would use up the
    // whole 20 s. After a timeout the function goes on with what has arrived, and the caller's
    // checks on status or body fail.
    if (!reply->isFinished()) done.wait(20000);
    Reply r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    reply->deleteLater();
    return r;
  }
  // The port is read for each request, after start(), because init() asks for port 0 rather than a
  // fixed number.
  Reply web(const QString& path, const QByteArray& method = "GET", const QByteArray& body = {}) {
    return fetch(server->webPort(), path, method, body);
  }

  // The format comes from the bytes themselves, as the reader is given neither a file name nor a
  // format. Bytes that are no picture give a null image, which callers test with isNull().
  static QImage decode(const QByteArray& bytes, QByteArray* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    *format = reader.format();
    return reader.read();
  }

  // The last argument turns parse exceptions off: a body that is not JSON gives a discarded value.
  Json signUp(const QByteArray& form) {
    return Json::parse(web("/signup/appprocess", "POST", form).body.toStdString(), nullptr, false);
  }

 private slots:
  void init() {
    sandbox::Options options;
    options.apiPort = options.webPort = options.fightPort = 0;
    server = std::make_unique<sandbox::Sandbox>(options);
    QVERIFY2(server->start(), qPrintable(server->errorText()));
  }

  void cleanup() { server.reset(); }

  void sessionPageGivesANewSessionEachTime() {
    const Json a = Json::parse(web("/welcome/getinfos?s=null").body.toStdString(), nullptr, false);
    const Json b = Json::parse(web("/welcome/getinfos?s=whatever").body.toStdString(), nullptr, false);
    // contains() has to come first: [] on a const JSON object needs a key that exists.
    QVERIFY(a.contains("sessionid") && a["sessionid"].is_string());
    QVERIFY(a["sessionid"].get<std::string>().size() >= 16);
    QVERIFY(a["sessionid"] != b["sessionid"]);
  }

  // The query can select another picture: portrait 1 is 200 x 190 without one and 294 x 378 with
  // "?17". The small card has the same size either way.
  void picturesDecodeAtTheirSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("small card") << "/image/itemmin/1.jpg?17" << QSize(300, 67) << QByteArray("jpeg");
    QTest::newRow("small card, no suffix") << "/image/itemmin/57.jpg" << QSize(300, 67) << QByteArray("jpeg");
    QTest::newRow("large card") << "/image/item/2.jpg?17" << QSize(277, 415) << QByteArray("jpeg");
    QTest::newRow("portrait") << "/image/portrait/1.jpg" << QSize(200, 190) << QByteArray("jpeg");
    QTest::newRow("board portrait") << "/image/portrait/1.jpg?17" << QSize(294, 378) << QByteArray("jpeg");
    QTest::newRow("last avatar") << "/image/avatar/39.jpg" << QSize(230, 230) << QByteArray("jpeg");
    QTest::newRow("small transaction") << "/image/trans/small.fire.jpg" << QSize(60, 60) << QByteArray("jpeg");
    QTest::newRow("large transaction") << "/image/trans/large.fire.jpg" << QSize(200, 200) << QByteArray("jpeg");
    QTest::newRow("transaction png") << "/image/trans/anything.png" << QSize(100, 100) << QByteArray("png");
  }

  // At the scales the client draws them, the pictures fill the places the screens keep for them.
  void picturesFitTheirPlaces_data() {
    // The scale has separate factors for width and height. The board portrait, 294 x 378 by the
    // size table above, becomes 294 * 0.45 = 132.3 by 378 * 0.35 = 132.3; the large card, 277 x
    // 415, becomes about 229.9 x 269.8.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSizeF>("scale");
    QTest::addColumn<QString>("place");
    QTest::newRow("board portrait") << "/image/portrait/7.jpg?17" << QSizeF(0.45, 0.35) << "onfight.pimg1";
    QTest::newRow("card details") << "/image/item/5.jpg?17" << QSizeF(0.83, 0.65) << "pitem.pimg";
  }
  void picturesFitTheirPlaces() {
    // A place is "screen.control": "onfight.pimg1" is the control pimg1 of the screen onfight. The
    // drawn size may differ from the control's by 3 px in each direction.
    QFETCH(QString, path);
    QFETCH(QSizeF, scale);
    QFETCH(QString, place);
    QByteArray format;
    const QImage image = decode(web(path).body, &format);
    QVERIFY(!image.isNull());
    const QSizeF shown(image.width() * scale.width(), image.height() * scale.height());
    QSizeF area;
    for (const layout::Control& c : layout::findScreen(place.section('.', 0, 0))->controls)
      if (c.name == place.section('.', 1)) area = c.rect.size();
    // The area is still empty when no control has that name, so a renamed control fails here and
    // not in the size comparison.
    QVERIFY(!area.isEmpty());
    QVERIFY2(
        std::abs(shown.width() - area.width()) <= 3 && std::abs(shown.height() - area.height()) <= 3,
        qPrintable(
            QString("%1 x %2 in %3 x %4").arg(shown.width()).arg(shown.height()).arg(area.width()).arg(area.height())));
  }

  // A transaction row is 60 high: its left and right pictures, at the scales the
  // board draws them, fill most of that height.
  void transactionPicturesFillTheirRow_data() {
    QTest::addColumn<bool>("onCard");
    QTest::newRow("attack on the opponent") << false;
    QTest::newRow("attack on a card") << true;
  }
  void transactionPicturesFillTheirRow() {
    QFETCH(bool, onCard);
    const qint64 userId = server->createAccount("261223ROWS000001", "Rower");
    const qint64 idg = server->startComputerGame(userId);  // the lesson: fireball in hand, dagger in play
    QVERIFY(userId > 0 && idg > 0);
    Json ontrans;
    // A QVERIFY that fails inside the lambda returns from the lambda alone. The JSON then stays
    // null, its "transac" has size 0, and the QCOMPARE below ends the test.
    QVERIFY(server->arrangeFight(idg, [&](sandbox::FightRules& r) {
      const sandbox::FightSeat& me = r.seat(1);
      if (onCard) {
        // The opponent needs a card in play before one can be attacked; the name of the card just
        // added is then the target. The other branch aims at the player, "P2".
        r.arrange(2).inPlay.push_back(r.mint(2, 32));
        const QString foe = r.seat(2).inPlay.back().name();
        QVERIFY(!me.inPlay.empty() && r.useItem(1, me.inPlay.front().name(), foe));
      } else {
        QVERIFY(!me.hand.empty() && r.useItem(1, me.hand.front().name(), "P2"));
      }
      ontrans = sandbox::replies::ontrans(r, 1);
    }));
    QCOMPARE(ontrans["transac"].size(), size_t(1));
    const Json& row = ontrans["transac"][0];
    const QString img1 = QString::fromStdString(row["img1"].get<std::string>());
    const QString img3 = QString::fromStdString(row["img3"].get<std::string>());
    // The left picture has a fixed scale, the right one a scale that depends on its path. At 0.29
    // a picture 200 px high shows at 58 px, inside the range of over 50 and up to 60; one of 100
    // px would show at 29 and fail.
    for (const auto& [path, scale] :
         {std::pair{img1, 0.29}, std::pair{img3, fight::Transactions::rightPictureScale(img3)}}) {
      QByteArray format;
      const QImage image = decode(web(path).body, &format);
      QVERIFY2(!image.isNull(), qPrintable(path));
      const double shown = image.height() * scale;
      QVERIFY2(shown > 50 && shown <= 60, qPrintable(QString("%1: %2 px").arg(path).arg(shown)));
    }
  }

  // A character portrait shows at its own size from (5, 10) inside the 210 px frame.
  void characterPortraitFitsTheFrame() {
    QByteArray format;
    const QImage image = decode(web("/image/portrait/7.jpg").body, &format);
    // With the 200 x 190 of the plain portrait in the size table, the far edges lie at 5 + 200 =
    // 205 and 10 + 190 = 200.
    QVERIFY(5 + image.width() <= ui::Perso::kFrameSize && 10 + image.height() <= ui::Perso::kFrameSize);
  }

  void picturesDecodeAtTheirSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    const Reply r = web(path);
    QCOMPARE(r.status, 200);
    QByteArray decodedFormat;
    const QImage image = decode(r.body, &decodedFormat);
    QVERIFY(!image.isNull());
    // The format found in the bytes and the Content-Type header are checked separately, so a PNG
    // sent as "image/jpeg" fails.
    QCOMPARE(decodedFormat, format);
    QCOMPARE(image.size(), size);
    QCOMPARE(r.contentType, "image/" + format);
  }

  void picturesAreStableAndDistinct() {
    // A changed number in the query must give the same bytes, while another card or portrait must
    // give different ones.
    const QByteArray first = web("/image/itemmin/1.jpg?1").body;
    QCOMPARE(web("/image/itemmin/1.jpg?2").body, first);
    QVERIFY(web("/image/itemmin/2.jpg?1").body != first);
    QVERIFY(web("/image/portrait/1.jpg").body != web("/image/portrait/2.jpg").body);
  }

  void unknownAddressesAreNotFound_data() {
    QTest::addColumn<QString>("path");
    // Covers numbers outside the known pictures, such as avatar -1 and portrait 40, text in place
    // of a number, unknown folders and bare paths. The path doubles as the row's name.
    for (const char* path :
         {"/image/itemmin/9999.jpg", "/image/itemmin/abc.jpg", "/image/item/0.jpg", "/image/portrait/0.jpg",
          "/image/portrait/40.jpg", "/image/avatar/-1.jpg", "/image/other/1.jpg", "/image/trans/", "/nothing", "/"})
      QTest::newRow(path) << QString(path);
  }

  void unknownAddressesAreNotFound() {
    QFETCH(QString, path);
    QCOMPARE(web(path).status, 404);
    // The server must still answer a good address after it has refused a bad one.
    QCOMPARE(web("/welcome/getinfos?s=null").status, 200);
  }

  // The fight server sends card details in the language the character was created in.
  void signUpLanguageReachesTheFight_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("inFight");
    QTest::newRow("French") << QByteArray("fr") << "fr";
    QTest::newRow("English") << QByteArray("en") << "en";
    QTest::newRow("other") << QByteArray("de") << "en";
  }
  void signUpLanguageReachesTheFight() {
    QFETCH(QByteArray, lang);
    QFETCH(QString, inFight);
    // [] on this temporary object adds a missing key as null, so an answer without "errors" passes
    // as well as one where it is null.
    QVERIFY(signUp("uuid=261223LANGUAGE01&pseudo=Polyglot&sex=1&race=1&align=1&lang=" + lang)["errors"].is_null());
    // Uses the uuid and name of the sign-up, so that the fight is played by the character whose
    // language was just set.
    const qint64 userId = server->createAccount("261223LANGUAGE01", "Polyglot");
    const qint64 idg = server->startComputerGame(userId);
    QVERIFY(userId > 0 && idg > 0);
    QString seen;
    QVERIFY(server->arrangeFight(idg, [&](sandbox::FightRules& r) { seen = r.seat(1).profile.lang; }));
    QCOMPARE(seen, inFight);
  }
};

QTEST_MAIN(SandboxWebTest)
#include "sandbox_web.moc"
