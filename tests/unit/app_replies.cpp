// Replies that are empty, not JSON, not an object, missing a key or of the
// wrong type never crash the start-up chain and never leave a silent splash.
#include "OfflineClient.h"
#include "app/Startup.h"
#include "automation/Driver.h"
#include "character/MenuHeader.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "platform/PushService.h"
#include "platform/ScreenBuilder.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"
#include "ui/Dialogs.h"

#include <QTemporaryDir>
#include <QTest>

// The tests hand bytes straight to the reply handlers, so no server is needed. The refused calls
// matter only for what a handler asks for next.
class AppReplies : public QObject {
  Q_OBJECT

  // Nothing listens: calls fail.
  std::unique_ptr<Gogogo> makeClient(QTemporaryDir& dir) { return offlineClient(dir.path()); }

 private slots:
  // The step picks the handler in badReplies(). retryOffered tells whether the top box must be one
  // with Retry as its single button; false is satisfied by another box as well as by none.
  void badReplies_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("retryOffered");
    // Four steps by five bodies give twenty rows. All four steps are links of the start-up chain,
    // so a body without the needed keys has to end in a Retry.
    for (const char* step : {"welcome", "catalogue", "token", "account"}) {
      const QString s(step);
      QTest::newRow(qPrintable(s + " empty")) << s << QByteArray() << true;
      QTest::newRow(qPrintable(s + " not json")) << s << QByteArray("<html>oops") << true;
      QTest::newRow(qPrintable(s + " a list")) << s << QByteArray("[1,2]") << true;
      QTest::newRow(qPrintable(s + " a number")) << s << QByteArray("42") << true;
      QTest::newRow(qPrintable(s + " empty object")) << s << QByteArray("{}") << true;
    }
    QTest::newRow("welcome missing releasedb") << "welcome" << QByteArray(R"({"release":"1.1.0"})") << true;
    // Both keys are present, and that is enough to go on without a Retry even though neither value
    // has a usable type. The row above lacks a key and does stop.
    QTest::newRow("welcome wrong types") << "welcome" << QByteArray(R"({"release":[1],"releasedb":{"a":1}})") << false;
    QTest::newRow("catalogue items not a list") << "catalogue" << QByteArray(R"({"items":5})") << true;
    QTest::newRow("catalogue no items") << "catalogue" << QByteArray(R"({"items":[]})") << true;
    QTest::newRow("catalogue item not an object") << "catalogue" << QByteArray(R"({"items":[7]})") << true;
    QTest::newRow("token a number") << "token" << QByteArray(R"({"bearer":5})") << true;
    QTest::newRow("token empty") << "token" << QByteArray(R"({"bearer":""})") << true;
    QTest::newRow("account wrong types") << "account"
                                         << QByteArray(R"({"userid":[1],"pseudo":{},"balance":"x","tuto":[]})")
                                         << false;
    QTest::newRow("account missing tuto")
        << "account" << QByteArray(R"({"userid":4,"pseudo":"Al","balance":3})") << true;
    QTest::newRow("account missing pseudo") << "account" << QByteArray(R"({"userid":4,"balance":3,"tuto":1})") << true;
    // 300000 lists one inside the other, properly closed: the syntax is good and the depth is the
    // trouble, as a reader that recurses per level could run out of stack.
    QTest::newRow("welcome nested beyond any reply")
        << "welcome" << QByteArray("[").repeated(300000) + QByteArray("]").repeated(300000) << true;
    QTest::newRow("catalogue first id of odd type")
        << "catalogue" << QByteArray(R"({"items":[{"id":[1],"pimg":{}}]})") << true;
    QTest::newRow("token an object") << "token" << QByteArray(R"({"bearer":{"a":"b"}})") << true;
    QTest::newRow("account missing userid")
        << "account" << QByteArray(R"({"pseudo":"Al","balance":3,"tuto":1})") << true;
    // From here on no row expects a Retry: a bad session or summary reply is passed over without
    // stopping the player.
    QTest::newRow("session empty") << "session" << QByteArray() << false;
    QTest::newRow("session a list") << "session" << QByteArray(R"([{"sessionid":"x"}])") << false;
    QTest::newRow("session garbage") << "session" << QByteArray("\x01\x02") << false;
    QTest::newRow("session wrong type") << "session" << QByteArray(R"({"sessionid":[1]})") << false;
    QTest::newRow("summary garbage") << "summary" << QByteArray("nope") << false;
    QTest::newRow("summary wrong types") << "summary"
                                         << QByteArray(R"({"name":12345,"frreq":"x","glreq":[],"level":{}})") << false;
  }

  // An outdated client only needs the server's release to say so.
  void releaseCheck_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("storeBox");
    QTest::addColumn<QString>("releasedb");
    // The expected releasedb is empty although the body carries 7: an outdated client stops before
    // it takes that value over.
    QTest::newRow("newer") << QByteArray(R"({"release":"1.2.0","releasedb":"7"})") << true << "";
    QTest::newRow("newer, no releasedb") << QByteArray(R"({"release":"1.10.0"})") << true << "";
    QTest::newRow("same") << QByteArray(R"({"release":"1.1.0","releasedb":"7"})") << false << "7";
    QTest::newRow("older") << QByteArray(R"({"release":"1.0.9","releasedb":"7"})") << false << "7";
    // Without its dots 2.0 is 20, less than the 110 of 1.1.0, so it does not count as newer and
    // the 7 is taken over.
    QTest::newRow("2.0 reads 20") << QByteArray(R"({"release":"2.0","releasedb":"7"})") << false << "7";
  }
  void releaseCheck() {
    QFETCH(QByteArray, body);
    QFETCH(bool, storeBox);
    QFETCH(QString, releasedb);
    // Addresses are noted for the checks below. The list is static and may still hold those of an
    // earlier row, so the presses are counted from a size taken first.
    platform::Browser::setRecordOnly(true);
    QTemporaryDir dir;
    auto m = makeClient(dir);
    automation::Driver d(*m);
    m->startup().onGetWelcomeComplete(body);
    QCOMPARE(m->session().releasedb, releasedb);
    ui::DialogueBox* box = d.topDialog();
    // The box is recognised by its text, entry 5 of the translations, because the refused calls
    // may bring up a box of their own that must not be mistaken for it.
    QCOMPARE(box != nullptr && box->libtxt->text() == m->trad().t.value(5), storeBox);
    if (!storeBox) return;
    QCOMPARE(box->buttonarr.size(), 1);
    QCOMPARE(box->buttonarr.value(0)->text(), m->trad().t.value(0));
    // The button opens the store page each time and the box stays.
    const qsizetype before = platform::Browser::opened().size();
    QVERIFY(d.press("dialog.b1"));
    QVERIFY(d.press("dialog.b1"));
    QCOMPARE(platform::Browser::opened().size(), before + 2);
    QCOMPARE(platform::Browser::opened().last(), m->startup().storeurl());
    QCOMPARE(d.topDialog(), box);
  }

  // Every picture of the downloaded catalogue finishes before sign-in, even when
  // the store was given a catalogue while the download box was up.
  void catalogueDownload_data() {
    QTest::addColumn<QByteArray>("second");           // the second item's picture path
    QTest::addColumn<QByteArray>("storedMeanwhile");  // empty: nothing stored
    // The items the catalogue holds at the end: the three downloaded ones, or the single one of a
    // list stored in the meantime, which takes precedence.
    QTest::addColumn<int>("bigdbSize");
    QTest::newRow("nothing stored") << QByteArray("/p/2.jpg") << QByteArray() << 3;
    QTest::newRow("stored meanwhile") << QByteArray("/p/2.jpg") << QByteArray(R"([{"id":1,"pimg":"/p/1.jpg"}])") << 1;
    // A path that would leave the web host gives no address; it still counts as finished.
    QTest::newRow("a path off the web host") << QByteArray("@elsewhere.example/2.jpg") << QByteArray() << 3;
  }
  void catalogueDownload() {
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, storedMeanwhile);
    QFETCH(int, bigdbSize);
    QTemporaryDir dir;
    auto m = makeClient(dir);
    Startup& s = m->startup();
    s.getDbComplete(R"({"items":[{"id":1,"pimg":"/p/1.jpg"},{"id":2,"pimg":")" + second +
                    R"("},{"id":3,"pimg":"/p/3.jpg"}]})");
    // Has to fall between the two calls: getDbComplete() has taken in the three items, and
    // doDbComplete() then finds the key already filled. The three pictures are still fetched, and
    // the stored bytes must stay as they are.
    if (!storedMeanwhile.isEmpty()) m->store().set(s.storeKey(), storedMeanwhile);
    const qreal bar = m->ctl("splash.progress")->ownSize().width();
    s.doDbComplete();
    QCOMPARE(s.cntdb, 3);
    // Nothing listens, so the pictures fail to load; a failed one has to count as finished or this
    // wait would run out. Three pictures bring totdb to 6, two for each, and the bar widens by the
    // same 6.
    QVERIFY(automation::Driver::waitUntil([&] { return s.totdb == 6; }, 20000));
    QCOMPARE(m->ctl("splash.progress")->ownSize().width(), bar + 6);
    // The groove was sized for the pictures: the bar ends full.
    platform::DisplayObject* groove = m->ctl("splash.progresstrack");
    platform::DisplayObject* filled = m->ctl("splash.progress");
    // The gap at the left end must come back at the right end. With a groove at 100 that is 50
    // wide and a bar at 102, the margin is 2 and the bar has to end at 148.
    const qreal margin = filled->x() - groove->x();
    QVERIFY(qAbs(filled->x() + filled->width() - (groove->x() + groove->width() - margin)) < 0.01);
    QCOMPARE(int(m->catalogue().bigdb().size()), bigdbSize);
    if (!storedMeanwhile.isEmpty()) QCOMPARE(m->store().value(s.storeKey()), storedMeanwhile);
    // Then sign-in: the splash is gone.
    QVERIFY(!m->screen("splash")->scene());
  }

  void badReplies() {
    QFETCH(QString, step);
    QFETCH(QByteArray, body);
    QFETCH(bool, retryOffered);
    QTemporaryDir dir;
    auto m = makeClient(dir);
    automation::Driver d(*m);
    // The client's own refused calls may already have put up a box. Closing it makes sure that one
    // found later comes from the reply under test.
    m->dialogs().close();
    Startup& s = m->startup();
    if (step == "welcome")
      s.onGetWelcomeComplete(body);
    else if (step == "catalogue") {
      // The reply is judged over two calls, so both run before the box is looked at.
      s.getDbComplete(body);
      s.doDbComplete();
    } else if (step == "token")
      s.onGetBearerComplete(body);
    else if (step == "account")
      s.enterLogs(body);
    else if (step == "session")
      s.onGetSessionComplete(body);
    else if (step == "summary")
      m->header().getMyPersoComplete(body);
    ui::DialogueBox* box = d.topDialog();
    QCOMPARE(box != nullptr && box->buttonarr.size() == 1 && (box->buttonarr.value(0)->text() == "Retry"),
             retryOffered);
    // No welcome reply ran in this row, so the releasedb is empty and the store key is plain db;
    // after a welcome with 17 it would be db17.
    if (step == "catalogue") QVERIFY(!m->store().has("db"));
    if (step == "token") QVERIFY(m->session().bearer.isEmpty());
    // The brace selects the row with wrong types; the garbage row has no name to show. A numeric
    // name is displayed as its digits.
    if (step == "summary" && body.startsWith('{')) QCOMPARE(m->text("menub.player"), QString("12345"));
  }
};

QTEST_MAIN(AppReplies)
#include "app_replies.moc"
