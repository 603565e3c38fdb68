// A move over a slow connection to the real sandbox, pressed while the answers
// to the board's last requests are still on their way: they must not make the
// played card playable again, and the move reaches the fight server once.
#include "FightSteps.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "net/FightConnection.h"
#include "rules/FightRules.h"

#include <QTest>

class FightLatency : public QObject {
  Q_OBJECT

 private slots:
  void pressWhileTheBoardIsAnsweredSendsOneMove() {
    E2EFixture f;
    FightSteps s(f);
    s.slowNetwork();
    QVERIFY(s.computerGameWaiting());
    const QString sword = s.dealToHand(24);
    QVERIFY(!sword.isEmpty());
    QVERIFY(s.enterFight());
    const auto inHandAndReady = [&] {
      cards::Item* c = f.client->cards().myLReady->findItem(sword);
      return c && c->state != 0 && c->boxMC && !c->boxMC->isRed;
    };
    QVERIFY(s.waitFor([&] { return s.playableWith(1).contains(sword) && inHandAndReady(); }, "sword-ready"));

    // Once the opponent's cards are answered the client asks for the playable
    // set: the press comes right then, with that answer still on its way.
    // Afterwards the sword is pressed again whenever it looks playable.
    bool pressed = false, cameBack = false;
    connect(&f.client->socket().channel(), &platform::ByteChannel::dataArrived, this, [&](const QByteArray& bytes) {
      if (!pressed) {
        if (!bytes.contains(R"("rettype":"yourinused")") || !inHandAndReady()) return;
        pressed = s.pressCard(sword);
        s.pressedMoves << "trydblclk/" + sword;
        return;
      }
      if (inHandAndReady()) {
        cameBack = true;
        s.pressCard(sword);
      }
    });
    // Every list of the board changed: the next refresh asks for them all.
    QVERIFY(s.arrange([](sandbox::FightRules& r) { r.arrange(1); }));
    QVERIFY(s.waitFor([&] { return pressed; }, "pressed"));
    QVERIFY(s.waitFor(
        [&] { return !f.client->cards().myLReady->findItem(sword) && f.client->cards().myLMyInused->findItem(sword); },
        "sword-in-play"));
    QVERIFY(!cameBack);
    QVERIFY(s.eachMoveOnce());
  }
};

QTEST_MAIN(FightLatency)
#include "fight_latency.moc"
