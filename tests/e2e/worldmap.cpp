// The world map over loopback: the road the sandbox lists, the dots kept, the
// fight of the green dot, the all-done box, and a won fight seen at the next opening.
#include "FightSteps.h"

#include "fight/Fight.h"
#include "platform/Drawing.h"
#include "platform/Picture.h"
#include "platform/Tween.h"
#include "rules/FightRules.h"
#include "text/Trad.h"
#include "ui/BusyIndicators.h"
#include "worldmap/WorldMap.h"

#include <QTest>
#include <QUrlQuery>

namespace {

QStringList createdFights(E2EFixture& f) {
  QStringList ids;
  for (const auto& r : f.server->recordedRequests())
    if (r.endpoint == "api" && r.method == "POST" && r.path == "/V1/games/") {
      // "type" and "release" as the map sends them, then the point.
      const QUrlQuery form(QString::fromUtf8(r.body));
      const bool mapFight = form.queryItemValue("type") == "worldmap" && form.queryItemValue("release") == "100";
      ids << (mapFight ? form.queryItemValue("id") : "not a map fight: " + QString::fromUtf8(r.body));
    }
  return ids;
}

// The clips of the dots shown, in road order ("RedDot", "GreenDot").
QStringList dotClips(E2EFixture& f) {
  QStringList clips;
  for (const auto& dot : f.client->worldMap().d) clips << (dot ? dot->objectName() : QString());
  return clips;
}

bool openMap(E2EFixture& f, int dots) {
  if (!f.driver->press("menub.worldbtn")) return false;
  if (f.driver->waitShown("worldmap." + QString::number(dots), true, 10000)) return true;
  f.failShot("worldmap-dots");
  return false;
}

}  // namespace

class WorldMapJourneys : public QObject {
  Q_OBJECT

  std::unique_ptr<E2EFixture> f;

  // A known device on the menu whose first `won` points are won.
  bool onTheMenu(int won) {
    f = std::make_unique<E2EFixture>();
    if (!f->startServer()) return false;
    f->knownDevice();
    f->server->setTutorialDone(f->userId);
    f->server->setWorldMapWon(f->userId, won);
    return f->startClient() && f->acceptDownloadAndWaitForMenu();
  }

 private slots:
  void cleanup() { f.reset(); }

  // Points after the first one not won are never drawn; its dot sends its position, once.
  void theNextFightIsTheGreenDot() {
    QVERIFY(onTheMenu(3));
    QVERIFY(openMap(*f, 4));
    worldmap::WorldMap& map = f->client->worldMap();
    QVERIFY(!f->client->shown("menub"));
    QCOMPARE(map.d.size(), std::size_t(4));
    QVERIFY(!f->client->ctl("worldmap.5"));
    QCOMPARE(dotClips(*f), (QStringList{"RedDot", "RedDot", "RedDot", "GreenDot"}));
    QCOMPARE(map.d[3]->ownSize(), QSizeF(100, 100));
    // Named by their place on the road, centred on their point.
    QCOMPARE(map.d[3]->name(), QString("4"));
    QCOMPARE(map.d[3]->pos() + QPointF(50, 50), map.pb[3]);
    QVERIFY(!map.curves->path().isEmpty());
    QVERIFY(!f->driver->topDialog());
    // The map glides to the green dot.
    QVERIFY(automation::Driver::waitUntil([&] { return map.containerMap->pos() != QPointF(0, 0); }, 5000));
    f->clearRecords();
    // A second press while the fight is being created is not heard.
    QVERIFY(f->driver->press("worldmap.4"));
    QCOMPARE(map.inm, 1);
    QVERIFY(f->client->gears().mygear->isVisible());
    QVERIFY(f->driver->press("worldmap.4"));
    FightSteps s(*f);
    QVERIFY(s.throughPresentation());
    QCOMPARE(createdFights(*f), QStringList{"4"});
    QVERIFY(!map.isOpen());
    QVERIFY(!f->client->ctl("worldmap.exit"));
    QVERIFY(!f->client->gears().mygear->isVisible());
  }

  void everyFightDoneShowsTheBoxAndStartsNothing() {
    QVERIFY(onTheMenu(15));
    QVERIFY(openMap(*f, 15));
    worldmap::WorldMap& map = f->client->worldMap();
    QCOMPARE(dotClips(*f), QStringList(15, "RedDot"));
    QVERIFY(f->driver->waitShown("dialog.b1", true, 5000));
    QCOMPARE(f->driver->textOf("dialog.text"), f->client->trad().text(Text::AllFightsDone));
    QCOMPARE(f->driver->textOf("dialog.b1"), f->client->trad().text(Text::OK));
    QVERIFY(f->driver->press("dialog.b1"));
    QVERIFY(!f->driver->topDialog());
    f->clearRecords();
    QVERIFY(automation::Driver::waitUntil([&] { return platform::Tween::running() == 0; }, 5000));
    QVERIFY(f->driver->press("worldmap.15"));
    QVERIFY(f->driver->press("worldmap.exit"));
    QVERIFY(f->waitForMenu());
    QVERIFY(createdFights(*f).isEmpty());
    QVERIFY(!map.isOpen());
  }

  // After a won fight of the map, the next opening asks again and shows the point red.
  void aWonFightIsRedAtTheNextOpening() {
    QVERIFY(onTheMenu(0));
    f->server->setNextWinReward({}, 10, 10);
    QVERIFY(openMap(*f, 1));
    QVERIFY(f->driver->press("worldmap.1"));
    FightSteps s(*f);
    QVERIFY(s.throughPresentation());
    s.idg = json::integer(f->client->fight().game().idg);
    QVERIFY(s.arrange([](sandbox::FightRules& r) { r.giveUp(2); }));
    QVERIFY(s.waitFor([&] { return f->client->shown("victory") && !f->client->text("victory.vgold").isEmpty(); },
                      "victory", 30000));
    QVERIFY(s.press("victory.victory"));
    QVERIFY(s.waitFor([&] { return f->client->shown("menub") && !f->client->shown("victory"); }, "menu-after-win"));
    f->clearRecords();
    QVERIFY(openMap(*f, 2));
    QCOMPARE(f->countRequests("api", "/V1/worldmaps/?id=me"), 1);
    worldmap::WorldMap& map = f->client->worldMap();
    QCOMPARE(dotClips(*f), (QStringList{"RedDot", "GreenDot"}));
  }
};

QTEST_MAIN(WorldMapJourneys)
#include "worldmap.moc"
