// The main menu's header: what a character summary puts on the menu (fields,
// request badges, the own portrait) and where the own portrait goes.
#include "OfflineClient.h"
#include "character/MenuHeader.h"
#include "platform/Device.h"
#include "platform/PushService.h"
#include "platform/ScreenBuilder.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "ui/LabeledCircle.h"
#include "ui/Perso.h"

#include <QTemporaryDir>
#include <QTest>

class CharacterHeader : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  std::unique_ptr<Gogogo> m;

  static QByteArray summary(const QByteArray& extra) {
    return R"({"name":"Orla","xp":40,"level":3,"balance":250,"pimg":"/image/portrait/4.jpg")" +
           (extra.isEmpty() ? QByteArray() : "," + extra) + "}";
  }
  // Badges of the menu, as the player sees them.
  QList<ui::LabeledCircle*> badges() const {
    QList<ui::LabeledCircle*> out;
    for (QGraphicsItem* it : m->screen("menub")->childItems())
      if (auto* c = dynamic_cast<ui::LabeledCircle*>(it)) out << c;
    return out;
  }
  QList<ui::Perso*> portraits(const QString& screen) const {
    QList<ui::Perso*> out;
    for (QGraphicsItem* it : m->screen(screen)->childItems())
      if (auto* p = dynamic_cast<ui::Perso*>(it)) out << p;
    return out;
  }

 private slots:
  void init() {
    // Nothing listens; no reply reaches the header.
    m = offlineClient(dir.path());
    m->session().userid = Json(17);
  }
  void cleanup() { m.reset(); }

  // Until the first summary fills it, the menu shows no header at all; an unreadable one changes nothing.
  void headerWaitsForTheSummary() {
    m->show("menub");
    const QStringList header{"menub.headerbg", "menub.playertxt", "menub.player", "menub.gold", "menub.goldcoin"};
    for (const QString& path : header) QVERIFY2(!m->shown(path), qPrintable(path));
    m->header().getMyPersoComplete("not json");
    QVERIFY(!m->shown("menub.player"));
    m->header().getMyPersoComplete(summary(""));
    for (const QString& path : header) QVERIFY2(m->shown(path), qPrintable(path));
  }

  void fieldsFromTheSummary() {
    m->header().getMyPersoComplete(summary(""));
    QCOMPARE(m->text("menub.player"), QString("Orla"));
    QCOMPARE(m->text("menub.xp"), QString("40"));
    QCOMPARE(m->text("menub.level"), QString("3"));
    QCOMPARE(m->text("menub.gold"), QString("250"));
    QCOMPARE(m->text("market.gold"), QString("250"));
    QCOMPARE(m->summary().mypimg, QString("/image/portrait/4.jpg"));
    // A numeric name is shown as a number.
    m->header().getMyPersoComplete(R"({"name":12345,"level":"4"})");
    QCOMPARE(m->text("menub.player"), QString("12345"));
  }

  void friendBadge_data() {
    QTest::addColumn<QList<QByteArray>>("summaries");
    QTest::addColumn<QString>("label");  // empty: no badge
    QTest::newRow("none waiting") << QList<QByteArray>{summary(R"("frreq":0)")} << "";
    QTest::newRow("missing") << QList<QByteArray>{summary("")} << "";
    QTest::newRow("not a number") << QList<QByteArray>{summary(R"("frreq":"x")")} << "";
    QTest::newRow("three") << QList<QByteArray>{summary(R"("frreq":3)")} << "3";
    QTest::newRow("as text") << QList<QByteArray>{summary(R"("frreq":"2")")} << "2";
    // Two summaries in flight answer one after the other: one badge, the later count.
    QTest::newRow("two in a row") << QList<QByteArray>{summary(R"("frreq":3)"), summary(R"("frreq":5)")} << "5";
  }
  void friendBadge() {
    QFETCH(QList<QByteArray>, summaries);
    QFETCH(QString, label);
    for (const QByteArray& s : summaries) m->header().getMyPersoComplete(s);
    const QList<ui::LabeledCircle*> shown = badges();
    QCOMPARE(shown.size(), label.isEmpty() ? 0 : 1);
    if (label.isEmpty()) return;
    QCOMPARE(shown.first(), m->header().LabeledCircleFrreq.data());
    QCOMPARE(shown.first()->label(), label);
    QCOMPARE(shown.first()->radius(), 20.0);
    QCOMPARE(shown.first()->gr, 0);
    platform::DisplayObject* btn = m->ctl("menub.btnfriends");
    QCOMPARE(shown.first()->pos(), QPointF(btn->x() + btn->width() - 20, btn->y() + 20));
    // Asking for the next summary takes the badge away at once.
    m->header().getMyPerso();
    QVERIFY(badges().isEmpty());
  }

  void guildBadge() {
    m->header().getMyPersoComplete(summary(R"("glreq":1)"));
    m->header().getMyPersoComplete(summary(R"("glreq":"7")"));
    QCOMPARE(badges().size(), 1);
    ui::LabeledCircle* badge = m->header().LabeledCircleGlreq;
    QVERIFY(badge);
    QCOMPARE(badge->label(), QString("1"));
    platform::DisplayObject* btn = m->ctl("menub.btnguilds");
    QCOMPARE(badge->pos(), QPointF(btn->x() + btn->width() - 30, btn->y() + 30));
    // Only the guild screen takes it away: a summary without invitation leaves it.
    m->header().getMyPersoComplete(summary(R"("glreq":0)"));
    QCOMPARE(badges().size(), 1);
    QCOMPARE(m->header().LabeledCircleGlreq.data(), badge);
  }

  void lordOfTheGuild_data() {
    QTest::addColumn<QByteArray>("gllord");
    QTest::addColumn<int>("myguild");
    QTest::newRow("own id") << QByteArray("17") << 1;
    QTest::newRow("own id as text") << QByteArray(R"("17")") << 1;
    QTest::newRow("someone else") << QByteArray("18") << 0;
    QTest::newRow("none") << QByteArray("0") << 0;
    QTest::newRow("missing") << QByteArray() << 0;
  }
  void lordOfTheGuild() {
    QFETCH(QByteArray, gllord);
    QFETCH(int, myguild);
    m->header().getMyPersoComplete(summary(gllord.isEmpty() ? QByteArray() : R"("gl":5,"gllord":)" + gllord));
    QCOMPARE(m->summary().myguild, myguild);
  }

  void ownPortraitFollowsTheLatestSummary() {
    m->header().setPersoBag();  // before any summary: nothing to move
    QVERIFY(!m->header().myImage);
    QVERIFY(portraits("bag").isEmpty());

    m->header().getMyPersoComplete(summary(""));
    m->header().getMyPersoComplete(R"({"name":"Orla2","level":4,"pimg":"/image/portrait/9.jpg"})");
    QCOMPARE(portraits("menub").size(), 1);
    ui::Perso* menuPortrait = portraits("menub").first();
    QCOMPARE(menuPortrait, m->header().myImage.data());
    QCOMPARE(menuPortrait->libtxt->text(), QString("Orla2"));
    QCOMPARE(menuPortrait->liblvl->text(), QString("4"));
    QVERIFY(menuPortrait->userid == Json(17));
    QCOMPARE(menuPortrait->scaleX(), 1.3);
    QCOMPARE(menuPortrait->pos(),
             QPointF(510, (m->screen("menub")->ownSize().height() - m->device().myStageHeight) / 2.0 + 35));
    QCOMPARE(m->header().whereiam, QString("menu"));

    // The deck editor takes it; a summary meanwhile builds a new one on the menu.
    m->header().setPersoBag();
    QCOMPARE(portraits("bag"), QList<ui::Perso*>{menuPortrait});
    QVERIFY(portraits("menub").isEmpty());
    QCOMPARE(menuPortrait->pos(), QPointF(1310, 35));
    QCOMPARE(menuPortrait->scaleX(), 0.7);
    QCOMPARE(m->header().whereiam, QString("bag"));
    m->header().getMyPersoComplete(summary(""));
    QCOMPARE(portraits("menub").size(), 1);
    QCOMPARE(portraits("bag"), QList<ui::Perso*>{menuPortrait});
    QCOMPARE(m->header().whereiam, QString("menu"));
  }
};

QTEST_MAIN(CharacterHeader)
#include "character_header.moc"
