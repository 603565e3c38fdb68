// A move over a slow connection: the replies to requests written before the
// press arrive after it and must not undo it (bring the played card back,
// colour it playable, offer the turn button again, stop the gear), so that a
// second press cannot send the same move again.
#include "FightClientFixture.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "platform/Picture.h"
#include "ui/BusyIndicators.h"

#include <QtTest>
#include <map>

namespace {

// A fight server that answers every request at once from its current state,
// in the order the requests came: what was asked before a move is answered
// with the board as it was before it.
class ScriptedFightServer : public QObject {
 public:
  explicit ScriptedFightServer(FakeByteChannel& channel) : channel_(channel) {
    connect(&channel_, &FakeByteChannel::wrote, this, [this](const QByteArray& bytes) {
      for (const QByteArray& command : bytes.split('|')) {
        if (command.isEmpty()) continue;
        const QByteArray name = command.split('/').first();
        if (name == "trydblclk" || name == "useitem") {
          moves << command;
          if (onMove) onMove();
        } else if (replies.count(name)) {
          channel_.feed(replies.at(name) + "|\n");
        }
      }
    });
  }
  std::map<QByteArray, QByteArray> replies;
  std::function<void()> onMove;
  QList<QByteArray> moves;

 private:
  FakeByteChannel& channel_;
};

cards::Item* card(FightClientFixture& f, const QString& name) { return f.main->cards().findItemGlobal(name); }

void press(FightClientFixture& f, const QString& name) {
  cards::Item* c = card(f, name);
  QVERIFY2(c, qPrintable(name));
  platform::PointerEvent e;
  e.localPos = QPointF(20, 30);
  e.target = c->boxMC;
  e.currentTarget = c->boxMC;
  f.main->cards().pressActions.value("mouseDownHandler")(e);
}

}  // namespace

class FightClientLatency : public QObject {
  Q_OBJECT
 private slots:
  void repliesAskedBeforeAMoveDoNotUndoIt_data() {
    QTest::addColumn<int>("delayMs");
    QTest::newRow("20 ms each way") << 20;
    QTest::newRow("75 ms each way") << 75;
  }
  void repliesAskedBeforeAMoveDoNotUndoIt() {
    QFETCH(int, delayMs);
    FightClientFixture f(delayMs);
    // The refresh timer at its real pace: the test sends the refresh that races the move itself.
    platform::Timers::setTimeScale(1);
    ScriptedFightServer server(*f.channel);
    server.replies = {
        {"players", R"({"rettype":"players"})"},
        {"refreshme", R"({"rettype":"refreshme"})"},
        {"status", R"({"rettype":"status","myplay":1})"},
        {"OP", R"({"rettype":"OP"})"},
        {"myready", R"({"rettype":"myready","myready":[{"id":1,"dbid":11},{"id":2,"dbid":12}]})"},
        {"myinused", R"({"rettype":"myinused","myinused":[]})"},
        {"yourinused", R"({"rettype":"yourinused","yourinused":[{"id":4,"dbid":31}]})"},
        {"ontrans", R"({"rettype":"ontrans","todo":{"button":"skip"},"transac":[]})"},
        {"getplayable", R"({"rettype":"getplayable","playable":{"I11":{"tg":["P2"]}}})"},
    };
    // The move reaches the server: from then on it answers with the card played.
    // Its answers say so in a key the client does not read.
    server.onMove = [&] {
      server.replies["refreshme"] = R"({"rettype":"refreshme","after":1,"myready":1})";
      server.replies["myready"] = R"({"rettype":"myready","after":1,"myready":[{"id":2,"dbid":12}]})";
      server.replies["myinused"] = R"({"rettype":"myinused","after":1,"myinused":[{"id":1,"dbid":11}]})";
      server.replies["ontrans"] = R"({"rettype":"ontrans","after":1,"transac":[]})";
      server.replies["getplayable"] = R"({"rettype":"getplayable","after":1,"playable":{}})";
    };
    f.present();
    QTRY_VERIFY_WITH_TIMEOUT(f.main->shown("versus"), 5000);
    f.fight().session().exitVS();
    QTRY_VERIFY_WITH_TIMEOUT(card(f, "I11") && card(f, "I11")->state != 0 && f.main->shown("onfight.okbtn"), 5000);

    // The next refresh asks for the hand, the opponent's cards and the pane;
    // right after the answer about the opponent's cards asked for the playable
    // set, the player presses. Then every chunk that arrives is watched, and
    // the card pressed again whenever it looks playable.
    bool pressed = false, answered = false, cardBack = false, buttonBack = false, gearStopped = false;
    connect(&f.connection->channel(), &platform::ByteChannel::dataArrived, this, [&](const QByteArray& bytes) {
      if (!pressed) {
        if (!bytes.contains(R"("rettype":"yourinused")")) return;
        press(f, "I11");
        pressed = true;
        return;
      }
      if (bytes.contains(R"("after":1)")) answered = true;
      cards::Item* played = f.main->cards().myLReady->findItem("I11");
      if (played && played->state != 0) {
        cardBack = true;
        press(f, "I11");
      }
      if (f.main->shown("onfight.okbtn")) buttonBack = true;
      if (!answered && !f.main->gears().mygear->isShown()) gearStopped = true;
    });
    f.line(R"({"rettype":"refreshme","myready":1,"yourinused":1})");
    QTRY_VERIFY_WITH_TIMEOUT(pressed, 5000);
    // Done when the server's answer to the move is drawn.
    QTRY_VERIFY_WITH_TIMEOUT(!f.main->cards().myLReady->findItem("I11") && !f.main->gears().mygear->isShown(), 5000);
    QVERIFY(!cardBack);
    QVERIFY(!buttonBack);
    QVERIFY(!gearStopped);
    QCOMPARE(server.moves, QList<QByteArray>{"trydblclk/I11"});
    QVERIFY(!f.main->shown("onfight.okbtn"));
    QCOMPARE(card(f, "I12")->state, 0);
  }
};

QTEST_MAIN(FightClientLatency)
#include "fight_client_latency.moc"
