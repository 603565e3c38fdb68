// Character creation and the avatar gallery on their own: what each choice
// button stores, what every shape of sign-up reply does, the gallery's ends.
#include "OfflineClient.h"

#include "automation/Driver.h"
#include "character/AvatarGallery.h"
#include "character/CharacterCreation.h"
#include "platform/Device.h"
#include "platform/PushService.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"

#include <QTemporaryDir>
#include <QTest>

// A new client and driver are made for every data row, so flags and open dialogues never pass from
// one row to the next. The tests start a step directly on creation() or gallery(), press controls
// by their path through the driver, and then read the stored choices, the newPlayer flags and the
// dialogue on top.
class CharacterCreationRules : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  std::unique_ptr<Gogogo> m;
  std::unique_ptr<automation::Driver> driver;

 private slots:
  void init() {
    // The scale is set before the client exists, so that timers started while it is being built
    // use it too.
    platform::Timers::setTimeScale(0.1);
    m = offlineClientPastSplash(dir.path());
    driver = std::make_unique<automation::Driver>(*m);
  }
  void cleanup() {
    // The driver was built on *m, so it goes before the client does.
    driver.reset();
    m.reset();
    // Device is reached through static calls, so its state does not go away with m and has to be
    // reset by itself.
    platform::Device::reset();
  }

  void choiceValues_data() {
    QTest::addColumn<QStringList>("buttons");
    // Values count from 1 in button order, for example human 1, elf 2, dwarf 3 and hobbit 4.
    // Together the four rows press each of the nine buttons at least once.
    QTest::addColumn<QList<int>>("values");  // psexe, prace, palign
    QTest::newRow("man, human, good") << QStringList{"chse.manbtn", "chra.humanbtn", "chal.goodbtn"}
                                      << QList<int>{1, 1, 1};
    QTest::newRow("woman, elf, neutral") << QStringList{"chse.womanbtn", "chra.elfbtn", "chal.neutralbtn"}
                                         << QList<int>{2, 2, 2};
    QTest::newRow("man, dwarf, evil") << QStringList{"chse.manbtn", "chra.dwarfbtn", "chal.evilbtn"}
                                      << QList<int>{1, 3, 3};
    QTest::newRow("woman, hobbit, good") << QStringList{"chse.womanbtn", "chra.hobbitbtn", "chal.goodbtn"}
                                         << QList<int>{2, 4, 1};
  }
  // Each screen shows alone, in turn, and the last gives way to the name box.
  void choiceValues() {
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, values);
    character::CharacterCreation& cc = m->creation();
    cc.createPerso();
    const QStringList screens{"chse", "chra", "chal"};
    for (int i = 0; i < 3; ++i) {
      // The check comes before the press: at step i screen i is up and the other two are hidden,
      // and pressing its button brings the next one.
      for (int j = 0; j < 3; ++j) QCOMPARE(m->shown(screens[j]), i == j);
      QVERIFY(driver->press(buttons[i]));
    }
    for (const QString& s : screens) QVERIFY(!m->shown(s));
    QCOMPARE((QList<int>{cc.psexe, cc.prace, cc.palign}), values);
    QCOMPARE(driver->topDialog(), cc.pseudoBox.data());
    QVERIFY(cc.pseudoBox->libbx);
  }

  // Every shape of reply: the character made, the server's refusal, or a retry.
  void signUpReplies_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");  // empty: made; else the message over the name box
    // Qt Test runs a data function before init, when m is still null, so the text comes from a
    // Trad of its own rather than from m->trad().
    const QString retry = Trad("en").text(Text::NameNotSent);
    QTest::newRow("errors null") << QByteArray(R"({"errors":null})") << "";
    // A missing key means the same as null: the character was made.
    QTest::newRow("no errors key") << QByteArray(R"({"ok":1})") << "";
    QTest::newRow("refused") << QByteArray(R"({"errors":"This name is already taken."})")
                             << "This name is already taken.";
    QTest::newRow("refused, a number") << QByteArray(R"({"errors":12})") << "12";
    // Only null or a missing key counts as success. false is a refusal like any other value and is
    // shown as the word "false".
    QTest::newRow("refused, false") << QByteArray(R"({"errors":false})") << "false";
    QTest::newRow("empty") << QByteArray() << retry;
    QTest::newRow("not JSON") << QByteArray("<html>502</html>") << retry;
    // This is valid JSON, but not an object, so it gets the same retry message as a body that
    // cannot be parsed.
    QTest::newRow("a list") << QByteArray("[]") << retry;
    QTest::newRow("a text") << QByteArray(R"("ok")") << retry;
    // The message must come through whole, all 100000 characters of it.
    QTest::newRow("huge refusal") << QByteArray(R"({"errors":")" + QByteArray(100000, 'x') + R"("})")
                                  << QString(100000, 'x');
  }
  void signUpReplies() {
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    character::CharacterCreation& cc = m->creation();
    cc.chpseudo();
    QPointer<ui::DialogueBox> nameBox = cc.pseudoBox;
    // The button is hidden beforehand so that the check after a failed reply proves that the reply
    // itself brought it back.
    nameBox->hideButton();
    cc.onCreatePersoComplete(body);
    const state::NewPlayer& p = m->newPlayer();
    if (shown.isEmpty()) {
      // On success the name box may be destroyed or merely hidden; the QPointer lets both pass.
      QVERIFY(!nameBox || !nameBox->isShown());
      QCOMPARE((QList<int>{p.oncreate, p.firstfight, p.dochoosephoto}), (QList<int>{0, 1, 1}));
      return;
    }
    QCOMPARE(driver->textOf("dialog.text"), shown);
    // The message is a box of its own above the name box, which stays open underneath.
    QVERIFY(driver->topDialog() != nameBox);
    QVERIFY(nameBox->isShown() && nameBox->buttonarr.first()->isVisible());
    QCOMPARE((QList<int>{p.firstfight, p.dochoosephoto}), (QList<int>{0, 0}));
    // Its OK closes the message; the name box is there to send again.
    QVERIFY(driver->press("dialog.b1"));
    QCOMPARE(driver->topDialog(), nameBox.data());
  }

  void transportErrorOffersARetry() {
    character::CharacterCreation& cc = m->creation();
    cc.chpseudo();
    cc.pseudoBox->hideButton();
    // This path has no reply body to read, so the outcome has to match that of an unreadable
    // reply: the same message, the button back and no first fight.
    cc.onErrorCrU();
    QCOMPARE(driver->textOf("dialog.text"), m->trad().text(Text::NameNotSent));
    QVERIFY(cc.pseudoBox->buttonarr.first()->isVisible());
    QCOMPARE(m->newPlayer().firstfight, 0);
  }

  void galleryEnds_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("presses");  // L and R
    QTest::addColumn<int>("shown");
    // A from of 0 skips dispavatar, so this row checks the picture that getAvatar picks by itself.
    QTest::newRow("opens on 1") << 0 << "" << 1;
    QTest::newRow("left on 1") << 1 << "L" << 1;
    QTest::newRow("right on 39") << 39 << "R" << 39;
    // 5 goes up to 8 with three presses and back to 7 with the last.
    QTest::newRow("from 5, right three times, left once") << 5 << "RRRL" << 7;
    QTest::newRow("below the first") << -4 << "" << 1;
    // 120 is first brought down to 39, the last picture, and one press left then gives 38.
    QTest::newRow("past the last") << 120 << "L" << 38;
  }
  void galleryEnds() {
    QFETCH(int, from);
    QFETCH(QString, presses);
    QFETCH(int, shown);
    character::AvatarGallery& g = m->gallery();
    g.getAvatar();
    QVERIFY(m->shown("avatar") && !m->shown("menub"));
    if (from != 0) g.dispavatar(from);
    for (QChar c : presses) QVERIFY(driver->press(c == 'L' ? "avatar.avatarleft" : "avatar.avatarright"));
    QCOMPARE(g.avatarpos, shown);
    QCOMPARE(g.address(shown), QString("http://127.0.0.1:9/image/avatar/%1.jpg").arg(shown));
  }

  // Leaving stores nothing and leaves the first fight for later.
  void galleryExit() {
    m->newPlayer().dochoosephoto = 1;
    // Both flags are set by hand to the values a successful sign-up leaves. Opening the gallery
    // clears dochoosephoto at once, while firstfight must still be 1 after the exit.
    m->newPlayer().firstfight = 1;
    m->gallery().getAvatar();
    QCOMPARE(m->newPlayer().dochoosephoto, 0);
    QVERIFY(driver->press("avatar.avatarexit"));
    QVERIFY(!m->shown("avatar") && m->shown("menub"));
    QCOMPARE(m->newPlayer().firstfight, 1);
  }
};

QTEST_MAIN(CharacterCreationRules)
#include "character_creation.moc"
