// The main object's own behaviour: fixed labels per device language, the
// fight-request poll across background and foreground, the guild button's
// glow, and the menu's information line with push registration.
#include "PushServiceDouble.h"
#include "app/DeviceIdentity.h"
#include "app/GlowPulse.h"
#include "OfflineClient.h"
#include "app/Startup.h"
#include "social/FightRequestPoll.h"
#include "platform/Device.h"
#include "platform/Filters.h"
#include "platform/ScreenBuilder.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class AppShell : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

  std::unique_ptr<Gogogo> makeClient(const QString& lang = "en", std::unique_ptr<platform::PushService> push = {},
                                     const QSize& stage = QSize(1334, 750)) {
    OfflineOptions options;
    options.lang = lang;
    options.push = std::move(push);
    options.stage = stage;
    return offlineClient(dir.path(), std::move(options));
  }
  static QList<platform::TextField*> infoLines(Gogogo& m) {
    QList<platform::TextField*> out;
    for (QGraphicsItem* it : m.screen("menub")->childItems())
      if (auto* t = dynamic_cast<platform::TextField*>(it))
        if (t->text().startsWith("V")) out << t;
    return out;
  }

 private slots:
  void fixedLabels_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("labels");  // playertxt, goldtxt, pvptxt, avatartxt, recotxt
    const QStringList en{"Name :", "Gold :", "Wait for an opponent", "Choose your avatar",
                         "Connection to Internet impossible"};
    QTest::newRow("en") << "en" << en;
    QTest::newRow("fr") << "fr"
                        << QStringList{"Nom :", "Or :", "En attente d'adversaire", "Choisissez votre avatar",
                                       "Problème de connection Internet"};
    QTest::newRow("de") << "de" << en;
    QTest::newRow("code with a region") << "fr-FR" << en;
  }
  void fixedLabels() {
    QFETCH(QString, device);
    QFETCH(QStringList, labels);
    auto m = makeClient(device);
    QCOMPARE(m->session().myLang, device == "fr" ? QString("fr") : QString("en"));
    QCOMPARE((QStringList{m->text("menub.playertxt"), m->text("menub.goldtxt"), m->text("pvp.pvptxt"),
                          m->text("avatar.avatartxt"), m->text("reco.recotxt")}),
             labels);
  }

  // The stage is landscape whatever the device reports; a screen of no design stage gets the one
  // nearest its proportions. The layout values follow the stage, the store page the device.
  void deviceValues_data() {
    QTest::addColumn<QSize>("reported");
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<bool>("ipad");
    QTest::addColumn<bool>("iosStore");
    QTest::addColumn<qreal>("boardScale");
    QTest::newRow("phone") << QSize(1334, 750) << QSize(1334, 750) << false << false << 1.02;
    QTest::newRow("phone in portrait") << QSize(750, 1334) << QSize(1334, 750) << false << false << 1.02;
    QTest::newRow("ipad") << QSize(1024, 768) << QSize(1024, 768) << true << true << 0.77;
    QTest::newRow("small phone") << QSize(1136, 640) << QSize(1334, 750) << false << false << 1.02;
    QTest::newRow("long phone") << QSize(2340, 1080) << QSize(1334, 750) << false << false << 1.02;
    QTest::newRow("800 x 480") << QSize(800, 480) << QSize(1280, 800) << false << false << 1.02;
    QTest::newRow("4:3 tablet") << QSize(2048, 1536) << QSize(1024, 768) << true << false << 0.77;
  }
  void deviceValues() {
    QFETCH(QSize, reported);
    QFETCH(QSize, stage);
    QFETCH(bool, ipad);
    QFETCH(bool, iosStore);
    QFETCH(qreal, boardScale);
    OfflineOptions options;
    options.stage = reported;
    const Settings s = offlineSettings(dir.path(), options);
    Gogogo m(s, std::make_unique<platform::DesktopPushService>());
    QCOMPARE(QSize(m.device().myStageWidth, m.device().myStageHeight), stage);
    QCOMPARE(m.stage().size(), stage);
    QCOMPARE(m.device().iPad(), ipad);
    QCOMPARE(m.device().mySP1h, ipad ? 730 : 530);
    QCOMPARE(m.device().mySP2h, ipad ? 550 : 420);
    QCOMPARE(m.device().mySP3h, m.device().mySP1h);
    QCOMPARE(m.device().mdx, ipad ? 150 : 0);
    QCOMPARE(m.startup().storeurl(), iosStore ? s.storeIos : s.storeAndroid);
    QCOMPARE(m.screen("onfight")->scaleX(), boardScale);
    // Every screen starts hidden but the splash, which sits at the stage centre.
    for (const QString& name : m.allscreen()) QCOMPARE(m.screen(name)->isVisible(), name == "splash");
    QCOMPARE(m.screen("splash")->pos() + QPointF(m.screen("splash")->width() / 2, m.screen("splash")->height() / 2),
             QPointF(stage.width() / 2.0, stage.height() / 2.0));
    // Every stage is a design stage: the deck editor and the market have their pages.
    QVERIFY(m.device().bagXnext != 0 && m.device().bagXMnext != 0);
    // The window shows the whole stage, with the reported screen's proportions.
    const QRectF shown = m.stage().visibleArea();
    QVERIFY(shown.contains(QRectF(QPointF(0, 0), QSizeF(stage))));
    const QSize landscape(std::max(reported.width(), reported.height()), std::min(reported.width(), reported.height()));
    QVERIFY(qAbs(shown.width() / shown.height() - double(landscape.width()) / landscape.height()) < 0.01);
  }

  // The name at sign-in covers none of the menu's controls, on every design stage.
  void welcomeCoversNothingOnTheMenu_data() {
    QTest::addColumn<QSize>("reported");
    for (const QSize s : {QSize(1334, 750), QSize(1280, 720), QSize(1280, 800), QSize(1024, 768)})
      QTest::newRow(qPrintable(QString("%1x%2").arg(s.width()).arg(s.height()))) << s;
  }
  void welcomeCoversNothingOnTheMenu() {
    QFETCH(QSize, reported);
    auto m = makeClient("en", {}, reported);
    m->show("menub");
    const QRectF name = m->ctl("welcome")->sceneBoundingRect();
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(m->stage().size())).contains(name));
    for (QGraphicsItem* item : m->screen("menub")->childItems()) {
      auto* control = dynamic_cast<platform::DisplayObject*>(item);
      // The backdrop lies under everything.
      if (!control || !control->isVisible() || control->name() == "menubg") continue;
      QVERIFY2(!control->sceneBoundingRect().intersects(name), qPrintable(control->name()));
    }
  }

  // The controls every subsystem drives exist, of the kind it drives them as, on every stage.
  void everyViewResolves_data() {
    QTest::addColumn<QSize>("reported");
    QTest::newRow("phone") << QSize(1334, 750);
    QTest::newRow("ipad") << QSize(1024, 768);
  }
  void everyViewResolves() {
    QFETCH(QSize, reported);
    auto m = makeClient("en", {}, reported);
    QCOMPARE(m->device().iPad(), reported.width() == 1024);
    QVERIFY2(m->screens().missing().isEmpty(), qPrintable(m->screens().missing().join(", ")));
    // A name that is not there, and one there of another kind, are both reported.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("menub.nosuchlabel"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("menub.worldbtn"));
    QVERIFY(!m->screens().need<platform::TextField>("menub.nosuchlabel"));
    QVERIFY(!m->screens().need<platform::TextField>("menub.worldbtn"));
    QCOMPARE(m->screens().missing(), (QStringList{"menub.nosuchlabel", "menub.worldbtn"}));
  }

  void foregroundPoll_data() {
    QTest::addColumn<bool>("menuShown");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("startsOnForeground");
    QTest::newRow("menu, no poll") << true << false << true;
    QTest::newRow("menu, poll running") << true << true << false;
    QTest::newRow("another screen") << false << false << false;
  }
  void foregroundPoll() {
    QFETCH(bool, menuShown);
    QFETCH(bool, running);
    QFETCH(bool, startsOnForeground);
    auto m = makeClient();
    m->show("menub", menuShown);
    if (!menuShown) m->show("onfight");
    if (running) m->fightRequests().my_timedAskFightToMe = platform::Timers::setInterval(3000, [] {});
    const int before = m->fightRequests().my_timedAskFightToMe;
    m->stage().activated();
    if (startsOnForeground)
      QVERIFY(m->fightRequests().my_timedAskFightToMe != 0);
    else
      QCOMPARE(m->fightRequests().my_timedAskFightToMe, before);
    // Going to the background stops the poll whatever is shown.
    m->stage().deactivated();
    QCOMPARE(m->fightRequests().my_timedAskFightToMe, 0);
  }

  void randomRangeIncludesBothEnds() {
    auto m = makeClient();
    QSet<int> seen;
    for (int i = 0; i < 3000; ++i) {
      const int n = m->randomRange(-10, 10);
      QVERIFY(n >= -10 && n <= 10);
      seen << n;
    }
    QCOMPARE(seen.size(), 21);
    QCOMPARE(m->randomRange(4, 4), 4);
  }

  void glowSwings() {
    auto m = makeClient();
    GlowPulse glow(m->ctl("menub.btnguilds"));
    QCOMPARE(m->glow().glowtarget.data(), m->ctl("menub.btnguilds"));
    // In steps of 0.05: up to 0.85 (the first step past 0.8), down to 0.05
    // (the first step below 0.1), and up again.
    QList<int> steps;
    for (int k = 1; k <= 17; ++k) steps << k;
    for (int k = 16; k >= 1; --k) steps << k;
    for (int k = 2; k <= 17; ++k) steps << k;
    double lastX = glow.blurX, lastY = glow.blurY;
    for (qsizetype i = 0; i < steps.size(); ++i) {
      glow.increaseGlow();
      QCOMPARE(glow.alpha, steps[i] * 0.05);
      // The direction after this tick is that of the next step.
      if (i + 1 < steps.size()) QCOMPARE(glow.rising, steps[i + 1] > steps[i]);
      QVERIFY(std::abs(glow.blurX - lastX) <= 10 && std::abs(glow.blurY - lastY) <= 10);
      QVERIFY(glow.blurX >= 0 && glow.blurX <= 255 && glow.blurY >= 0 && glow.blurY <= 255);
      lastX = glow.blurX;
      lastY = glow.blurY;
    }
    QVERIFY(platform::Filters::hasGlow(m->glow().glowtarget));
  }

  void infoLineAndPushRegistration_data() {
    QTest::addColumn<bool>("serviceStarts");
    QTest::newRow("desktop: no service") << false;
    QTest::newRow("phone: service starts") << true;
  }
  void infoLineAndPushRegistration() {
    QFETCH(bool, serviceStarts);
    auto owned = std::make_unique<PushServiceDouble>(serviceStarts);
    PushServiceDouble* push = owned.get();
    auto m = makeClient("fr", std::move(owned));
    const QString prefix = "V" + platform::Device::applicationVersion() + " fr ";
    QCOMPARE(infoLines(*m).size(), 1);
    QCOMPARE(infoLines(*m).first()->text(), prefix + "0");
    platform::TextField* line = infoLines(*m).first();
    QCOMPARE(line->pos(), QPointF(130, 100));
    QCOMPARE(line->ownSize(), QSizeF(500, 30));
    QCOMPARE(line->format().size, 22);

    // Three sign-ins: one line, showing whether the service started.
    for (int i = 0; i < 3; ++i) m->identity().doNotifReg();
    QCOMPARE(infoLines(*m), QList<platform::TextField*>{line});
    QCOMPARE(line->text(), prefix + (serviceStarts ? "1" : "0"));
    QCOMPARE(m->identity().oknot, serviceStarts ? 1 : 0);
    QCOMPARE(push->calls.mid(0, 5),
             (QStringList{"configure 1 1", "onIdsAvailable", "requireConsent 1", "start", "consent 1"}));
    QCOMPARE(push->startedWith, m->settings.pushAppId);
    QVERIFY(push->consentGiven);
  }
};

QTEST_MAIN(AppShell)
#include "app_shell.moc"
