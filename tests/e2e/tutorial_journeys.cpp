// The lesson over loopback, as a new player meets it: from a brand-new device's first
// fight, through the victory, to the deck editor and the menu, once; left halfway
// through the fight (which goes on and is won) or through the deck editor (which stays
// usable); and a connection that drops in the middle.
#include "FightSteps.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "fight/Fight.h"
#include "net/FightConnection.h"
#include "platform/Layer.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "text/Trad.h"
#include "tutorial/Tuto.h"
#include "tutorial/Tutorial.h"

#include <QTest>

#include <optional>

using platform::DisplayObject;

namespace {

// What a player meets at each step: the lesson and the control its spotlight explains.
struct Meet {
  const char* step;
  std::optional<Text> text;
  const char* explains;
};

const Meet kLesson[] = {
    {"Tuto11", Text::LessonWelcome, nullptr},
    {"Tuto15", Text::LessonLifePoints, "onfight.glif1"},
    {"Tuto17", Text::LessonActionPoints, "onfight.gaction1"},
    {"Tuto18", Text::LessonCardCost, nullptr},
    {"Tuto19", Text::LessonFireball, "list:c1:1"},
    {"Tuto20", std::nullopt, nullptr},
    {"Tuto21", Text::LessonOpponentLoss, "onfight.glif2"},
    {"Tuto25", Text::LessonEyeIcon, "onfight.glif2"},
    {"Tuto26", Text::LessonEyeIcon, "onfight.glif2"},
    {"Tuto28", Text::LessonPlayerDetails, "onfight.name2"},
    {"Tuto29", std::nullopt, nullptr},
    {"Tuto31", Text::LessonDagger, "list:c2:1"},
    {"Tuto32", std::nullopt, nullptr},
    {"Tuto33", Text::LessonDaggerAgain, "list:c2:1"},
    {"Tuto40", std::nullopt, nullptr},
    {"Tuto45", Text::LessonRewards, nullptr},
    {"Tuto50", Text::LessonDeckAndEquipment, nullptr},
    {"Tuto51", Text::LessonLibrary, "bag.myLib"},
    {"Tuto52", Text::LessonDeck, "bag.myBag"},
    {"Tuto53", Text::LessonMovingCards, nullptr},
    {"Tuto535", std::nullopt, nullptr},
    {"Tuto54", Text::LessonEquipIcon, "bag.ehead"},
    {"Tuto55", Text::LessonClosing, "bag.ehead"},
    {"Tuto60", std::nullopt, nullptr},
};

QRectF onStage(const DisplayObject* o) { return o ? o->mapRectToScene(QRectF(QPointF(0, 0), o->ownSize())) : QRectF(); }

class Lesson {
 public:
  Lesson(E2EFixture& f, FightSteps& s) : f(f), s(s) {}

  // The lesson shows over a board that has its cards, as a player reading its first lines sees.
  bool begin() {
    return s.waitFor([&] { return step() == "Tuto11"; }, "lesson") && s.waitPlayable();
  }

  tutorial::Tuto* tuto() const { return f.client->tutorial().tuto(); }
  QString step() const { return tuto() ? tuto()->step() : QString(); }
  bool shown(const QString& path) const {
    DisplayObject* o = f.driver->find(path);
    return o && o->isShown();
  }

  // Taps the lesson on until the step shows, as a player would: on its text; on a card's
  // details (the lesson's own, or a card won) while they cover it, which closes them; and not at
  // all while a step goes on by itself (a card flies, the page slides).
  bool tapTo(const QString& name) {
    static const QStringList byThemselves{"Tuto20", "Tuto32", "Tuto40", "Tuto535"};
    for (int i = 0; i < 80 && step() != name; ++i) {
      const QString before = step();
      if (shown("pitem")) {
        if (!f.driver->press("pitem")) return false;
        continue;
      }
      if (!byThemselves.contains(before)) {
        if (!s.waitFor([&] { return shown("tuto.text") || shown("pitem"); }, "lesson-text", 30000)) return false;
        if (shown("pitem")) continue;
        if (!f.driver->press("tuto.text")) return false;
      }
      s.waitFor([&] { return step() != before || shown("pitem"); }, "step-after-" + before, 30000);
    }
    return step() == name;
  }

  E2EFixture& f;
  FightSteps& s;
};

// A brand-new device: the download, a character, an avatar, and its first fight's presentation.
bool newDeviceToItsFirstFight(E2EFixture& f, FightSteps& s) {
  if (!f.startServer() || !f.startClient()) return false;
  if (!f.driver->waitShown("dialog.b1", true, 20000) || !f.driver->press("dialog.b1")) return false;
  if (!s.waitFor([&] { return f.client->shown("chse"); }, "sex-screen", 40000)) return false;
  if (!f.driver->press("chse.womanbtn") || !f.driver->press("chra.elfbtn") || !f.driver->press("chal.goodbtn"))
    return false;
  if (!f.driver->type("Alys") || !f.driver->press("dialog.b1")) return false;
  if (!s.waitFor([&] { return f.client->shown("avatar"); }, "gallery", 20000)) return false;
  return f.driver->press("avatar.avatarok") && s.throughPresentation();
}

// A known device whose lesson is still to come, in its first fight: the lesson's.
bool lessonFight(E2EFixture& f, FightSteps& s) {
  if (!f.startServer()) return false;
  f.knownDevice();
  return f.server->startComputerGame(f.userId) > 0 && s.enterFight();
}

int tutoDoneCalls(const E2EFixture& f) { return f.countRequests("api", "/V1/users/?tuto"); }

}  // namespace

class TutorialJourneys : public QObject {
  Q_OBJECT
 private slots:
  void aNewDeviceIsTaughtOnceFromItsFirstFightToTheMenu() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(newDeviceToItsFirstFight(f, s));
    Lesson l(f, s);
    QVERIFY(l.begin());
    // Done on the server from the start, once.
    QVERIFY(s.waitFor([&] { return tutoDoneCalls(f) == 1; }, "tutodone"));
    QCOMPARE(s.count("trydblclk/"), 0);
    QString fireball, dagger;
    for (const Meet& meet : kLesson) {
      QVERIFY2(l.tapTo(meet.step), qPrintable(QString(meet.step) + " not reached, at " + l.step()));
      const QString at = QString(meet.step) + ": ";
      tutorial::Tuto* t = l.tuto();
      if (meet.step == QString("Tuto19")) fireball = f.client->cards().myLReady->getItem(0)->name;
      if (meet.step == QString("Tuto31")) dagger = f.client->cards().myLMyInused->getItem(0)->name;
      if (meet.step == QString("Tuto45"))
        QVERIFY(s.waitFor([&] { return f.client->shown("victory"); }, "victory", 40000));
      if (meet.step == QString("Tuto60") || meet.step == QString("Tuto40")) {
        // The last blow waits for the dagger to be playable again, then the fight part ends.
        QVERIFY2(s.waitFor([&] { return !t->rectangle && !t->libtxt && !t->tutoExit; }, "fight-part-end", 40000),
                 qPrintable(at + "left over"));
        continue;
      }
      QVERIFY2(t->libtxt, qPrintable(at + "no text"));
      QCOMPARE(t->libtxt->text(), meet.text ? f.client->trad().text(*meet.text) : QString());
      if (meet.explains) {
        DisplayObject* spot = t->circle ? t->circle.data() : t->rectangle2.data();
        DisplayObject* control = f.driver->find(meet.explains);
        QVERIFY2(spot && control, qPrintable(at + meet.explains));
        QVERIFY2(onStage(spot).contains(onStage(control).center()), qPrintable(at + meet.explains));
      }
    }
    // The lesson's three card plays reached the fight server, the fight was won, and the
    // deck editor's part ended on the menu.
    QCOMPARE(s.count("trydblclk/" + fireball), 1);
    QCOMPARE(s.count("trydblclk/" + dagger), 2);
    QVERIFY(s.commands().contains("getitem/" + dagger.mid(1)));
    QVERIFY(f.countRequests("api", "/V1/games/checkresults") > 0);
    QVERIFY(f.waitForMenu());
    QVERIFY(!f.client->shown("bag") && !f.client->shown("victory"));
    QCOMPARE(tutoDoneCalls(f), 1);

    // Done for good on the device (and once on the server, above): the next fight is the player's alone.
    QCOMPARE(json::integer(f.client->session().tutodone), 1LL);
  }

  // Left during the fight: the board is the player's, who plays the lesson's cards and wins.
  void leavingDuringTheFightLeavesAWinnableFight() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(lessonFight(f, s));
    Lesson l(f, s);
    QVERIFY(l.begin());
    QVERIFY(l.tapTo("Tuto19"));
    QVERIFY(f.driver->press("tuto.exit"));
    QVERIFY(!l.tuto());
    QVERIFY(s.waitPlayable());
    const QString fireball = s.playableWith(1).value(0);
    QVERIFY(s.pressCard(fireball));
    QVERIFY(s.waitCommand("trydblclk/" + fireball));
    for (int blow = 1; blow <= 2; ++blow) {
      QVERIFY(s.waitFor(
          [&] {
            cards::Item* d = f.client->cards().myLMyInused->getItem(0);
            return d && d->state != 0;
          },
          "dagger"));
      const QString dagger = f.client->cards().myLMyInused->getItem(0)->name;
      QVERIFY(s.pressCard(dagger));
      QVERIFY(s.waitFor([&] { return s.count("trydblclk/" + dagger) == blow; }, "blow"));
    }
    QVERIFY(s.waitFor([&] { return f.client->shown("victory"); }, "victory", 30000));
    QVERIFY(!f.driver->find("tuto.text"));
  }

  // Left during the deck editor's part: the editor stays open, moves a card, and closes.
  void leavingDuringTheDeckPartLeavesTheEditorUsable() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(lessonFight(f, s));
    Lesson l(f, s);
    QVERIFY(l.begin());
    QVERIFY(l.tapTo("Tuto51"));
    QVERIFY(s.waitFor([&] { return f.driver->find("list:lib:1"); }, "library"));
    QVERIFY(f.driver->press("tuto.exit"));
    QVERIFY(!l.tuto() && f.client->shown("bag"));
    const int adds = f.countRequests("api", "/V1/decks/");
    // The cards won show over the editor until pressed away.
    while (l.shown("pitem")) QVERIFY(f.driver->press("pitem"));
    QVERIFY(s.pressCard(f.client->cards().myLLib->getItem(0)->name));
    QVERIFY(s.waitFor([&] { return f.countRequests("api", "/V1/decks/") > adds; }, "add-to-deck"));
    QVERIFY(s.press("bag.exitbtn3"));
    QVERIFY(f.waitForMenu());
  }

  // The fight connection drops in the middle of the lesson: the reconnect screen, a new sign-in
  // back into the same fight, and the lesson, still there, is left with its button.
  void aDroppedConnectionLeavesTheLessonLeavable() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(lessonFight(f, s));
    Lesson l(f, s);
    QVERIFY(l.begin());
    QVERIFY(l.tapTo("Tuto21"));
    f.server->dropFightConnections();
    QVERIFY(s.waitFor([&] { return !f.client->socket().isOpen(); }, "dropped"));
    // The next command finds the connection gone, the board's own poll or the lesson's (the
    // card's details), and the reconnect screen opens over the lesson.
    QVERIFY(s.waitFor(
        [&] {
          if (!f.client->shown("reco") && l.step() != "Tuto26" && l.shown("tuto.text")) f.driver->press("tuto.text");
          return f.client->shown("reco");
        },
        "reconnect", 30000));
    QVERIFY(f.driver->press("reco.recobtn"));
    // Signed in again, back in the same fight: the lesson is still there and leaves at a press.
    QVERIFY(s.waitFor([&] { return f.client->shown("versus") || f.client->shown("onfight"); }, "back"));
    QVERIFY(l.tuto());
    QVERIFY(f.driver->waitShown("tuto.exit", true, 20000) && f.driver->press("tuto.exit"));
    QVERIFY(!l.tuto());
  }
};

QTEST_MAIN(TutorialJourneys)
#include "tutorial_journeys.moc"
