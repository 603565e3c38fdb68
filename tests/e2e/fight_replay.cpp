// A fight against the computer recorded on the sandbox (--record-fight), then
// played again with no server at all (--replay-fight): the board, the
// animations and the end of the fight come as they came.
#include "FightSteps.h"

#include "app/FightReplay.h"
#include "fight/Fight.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "MiniHttpServer.h"
#include "net/FightConnection.h"
#include "net/FightRecording.h"
#include "platform/Files.h"
#include "platform/PushService.h"
#include "platform/Device.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// What a player saw of the fight: the board after every chunk of the stream,
// and the pictures of the animations, which the queue plays one after another.
class Watch : public QObject {
 public:
  explicit Watch(Gogogo& client) : client_(client) {
    // Each animation lasts far longer than this.
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (endOfFight.isEmpty()) lookForNewPictures();
    });
    poll_.start(10);
    connect(&client.socket().channel(), &platform::ByteChannel::dataArrived, this, [this](const QByteArray& bytes) {
      if (!endOfFight.isEmpty()) return;
      lookForNewPictures();
      if (bytes.contains(R"("victory")")) endOfFight = board();
    });
  }
  // Flights and stat pictures, by name, in the order they came up.
  QStringList pictures;
  // Texts and cards of the board when the message that ended the fight came.
  QStringList endOfFight;

 private:
  void note(platform::DisplayObject* o, const QString& what) {
    // By the living objects: a new one may take the place of one that is gone.
    for (const QPointer<platform::DisplayObject>& s : seen_)
      if (s == o) return;
    seen_ << o;
    pictures << what;
  }
  void lookForNewPictures() {
    for (platform::DisplayObject* o : client_.stage().topLayer()->children())
      if (dynamic_cast<cards::SpriteItem*>(o)) note(o, "flight");
    for (platform::DisplayObject* o : client_.ctl("onfight")->children())
      if (o->name() == "statanim")
        for (platform::DisplayObject* kind : o->children()) note(o, "stat " + kind->name());
  }
  QStringList board() const {
    QStringList out;
    for (const char* path :
         {"onfight.name1", "onfight.name2", "onfight.glif1", "onfight.glif2", "onfight.gaction1", "onfight.gaction2"})
      out << QString(path) + "=" + client_.text(path);
    const cards::Cards& c = client_.cards();
    for (cards::ListItem* list : {c.myLReady, c.myLMyInused, c.myLYourInused}) {
      QStringList names;
      for (cards::Item* card : list->items) names << card->name;
      out << list->mh + ":" + names.join(",");
    }
    return out;
  }

  Gogogo& client_;
  QTimer poll_;
  QList<QPointer<platform::DisplayObject>> seen_;
};

}  // namespace

class FightReplayJourney : public QObject {
  Q_OBJECT

 private slots:
  void recordedFightPlaysAgainWithoutAServer() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.prepare());
    s.idg = f.server->startComputerGame(f.userId);
    const QString file = f.dir.filePath("fight.rec");
    f.recordFight = file;
    QVERIFY(s.startClient());
    Watch recorded(*f.client);
    QVERIFY(s.throughPresentation());
    for (int move = 0; move < 6 && !f.client->shown("victory"); ++move)
      if (!s.playOneTargetCard()) break;
    QVERIFY(s.waitFor([&] { return !recorded.endOfFight.isEmpty(); }, "recorded-end"));
    const QByteArray password = f.client->fight().game().socketpwd.toUtf8();
    const quint16 webPort = f.server->webPort();
    f.stopClient();
    f.stopServer();
    QVERIFY(!recorded.pictures.isEmpty());
    // The player's user id is kept, the game's password never.
    const QList<net::RecordedEvent> events = net::ByteRecording::parse(platform::Files::read(file));
    QVERIFY(!password.isEmpty());
    int players = 0;
    for (const net::RecordedEvent& e : events) {
      QVERIFY(!e.bytes.contains(password));
      if (e.kind == net::RecordedEvent::Player) {
        QCOMPARE(e.bytes, QByteArray::number(f.userId));
        ++players;
      }
    }
    QCOMPARE(players, 1);

    // Nothing listens anywhere: the replay needs no server.
    Settings settings;
    settings.setApi(QString("http://127.0.0.1:%1/V1").arg(unusedLoopbackPort()));
    // The device of the recording, whose cache holds the card pictures of that web host.
    settings.myhost = QString("127.0.0.1:%1").arg(webPort);
    settings.dataDirectory = f.dataDir();
    settings.headless = true;
    settings.replayFight = file;
    platform::Device::overrideResolution(QSize(1334, 750));
    Gogogo replay(settings, std::make_unique<platform::DesktopPushService>());
    replay.stage().show();
    Watch replayed(replay);
    QVERIFY(replay.replay());
    QTRY_VERIFY_WITH_TIMEOUT(replay.replay()->over(), 60000);
    QCOMPARE(replayed.endOfFight, recorded.endOfFight);
    QCOMPARE(replayed.pictures, recorded.pictures);
    QVERIFY(!replay.shown("reco"));
    QVERIFY(!replay.socket().isOpen());
  }
};

QTEST_MAIN(FightReplayJourney)
#include "fight_replay.moc"
