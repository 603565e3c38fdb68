// A brand-new device's road over loopback: the download, the three choices, a
// refused name and an accepted one, the avatar gallery and the first fight,
// which is created without the world map.
#include "FightSteps.h"

#include "character/AvatarGallery.h"
#include "character/CharacterCreation.h"
#include "platform/KeyValueStore.h"
#include "platform/Picture.h"
#include "platform/TextField.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"

#include <QTest>
#include <QUrlQuery>

namespace {

QList<sandbox::RecordedRequest> requests(E2EFixture& f, const QString& endpoint, const QString& method,
                                         const QString& path) {
  QList<sandbox::RecordedRequest> out;
  for (const auto& r : f.server->recordedRequests())
    if (r.endpoint == endpoint && r.method == method && r.path.startsWith(path)) out << r;
  return out;
}

// The form's variables in the order they were sent.
QList<QPair<QString, QString>> form(const QByteArray& body) {
  return QUrlQuery(QString::fromUtf8(body).replace('+', "%20")).queryItems(QUrl::FullyDecoded);
}

}  // namespace

class NewPlayer : public QObject {
  Q_OBJECT

 private slots:
  void newDeviceGoesFromTheDownloadToItsFirstFight() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(f.startServer());
    QVERIFY(f.startClient());
    QVERIFY(f.driver->waitShown("dialog.b1", true, 20000));
    QVERIFY(f.driver->press("dialog.b1"));
    QVERIFY(s.waitFor([&] { return f.client->shown("chse"); }, "sex-screen", 40000));
    QCOMPARE(f.client->newPlayer().oncreate, 1);

    // Each choice screen gives way to the next; the last to the name box.
    QVERIFY(f.driver->press("chse.womanbtn"));
    QVERIFY(!f.client->shown("chse") && f.client->shown("chra"));
    QVERIFY(f.driver->press("chra.dwarfbtn"));
    QVERIFY(!f.client->shown("chra") && f.client->shown("chal"));
    QVERIFY(f.driver->press("chal.evilbtn"));
    QVERIFY(!f.client->shown("chal"));
    QCOMPARE(f.driver->textOf("dialog.text"), f.client->trad().text(Text::EnterYourName));
    QCOMPARE(f.driver->textOf("dialog.b1"), f.client->trad().text(Text::OK));

    // Too short: the server's words over the name box, which gets its button back.
    QVERIFY(f.driver->type("Al"));
    QVERIFY(f.driver->press("dialog.b1"));
    ui::DialogueBox* nameBox = f.client->creation().pseudoBox;
    QVERIFY(nameBox && !nameBox->buttonarr.first()->isVisible());
    QVERIFY(s.waitFor([&] { return f.driver->topDialog() != nameBox; }, "refusal", 10000));
    QCOMPARE(f.driver->textOf("dialog.text"), QString("Your name needs at least 3 characters."));
    QVERIFY(nameBox->buttonarr.first()->isVisible());
    QVERIFY(f.driver->press("dialog.b1"));
    QCOMPARE(f.driver->topDialog(), nameBox);
    QVERIFY(f.driver->type("ys"));
    QVERIFY(f.driver->press("dialog.b1"));
    QVERIFY(s.waitFor([&] { return f.client->shown("avatar"); }, "gallery", 20000));
    QVERIFY(!f.driver->topDialog());

    // The web host's form, twice with the same choices; no token, none of the API's headers.
    const auto signUps = requests(f, "web", "POST", "/signup/appprocess");
    QCOMPARE(signUps.size(), 2);
    const QString identity = QString::fromUtf8(platform::KeyValueStore(f.dataDir(), "qmk").value("UUID"));
    QCOMPARE(identity.size(), 16);
    const QStringList names{"Al", "Alys"};
    for (int i = 0; i < 2; ++i) {
      const QList<QPair<QString, QString>> expected{{"uuid", identity}, {"pseudo", names[i]}, {"sex", "2"},
                                                    {"race", "3"},      {"align", "3"},       {"lang", "en"}};
      QCOMPARE(form(signUps[i].body), expected);
      for (const auto& h : signUps[i].headers) QVERIFY(h.first.toLower() != "authorization");
    }
    const state::NewPlayer& p = f.client->newPlayer();
    QCOMPARE(p.oncreate, 0);
    QCOMPARE(p.dochoosephoto, 0);
    QCOMPARE(p.firstfight, 1);

    // The gallery opens on picture 1 and stops at its ends.
    character::AvatarGallery& g = f.client->gallery();
    QCOMPARE(g.avatarpos, 1);
    QVERIFY(f.driver->press("avatar.avatarleft"));
    QCOMPARE(g.avatarpos, 1);
    for (int i = 0; i < 3; ++i) QVERIFY(f.driver->press("avatar.avatarright"));
    QVERIFY(f.driver->press("avatar.avatarleft"));
    QCOMPARE(g.avatarpos, 3);
    QVERIFY(s.waitFor([&] { return g.conteneurImageAvatar && g.conteneurImageAvatar->loaded(); }, "avatar-3"));
    QVERIFY(!requests(f, "web", "GET", "/image/avatar/3.jpg").isEmpty());
    // Once it covers them, the pictures under the one shown are gone.
    QVERIFY(s.waitFor([&] { return f.client->ctl("avatar.avatarimg")->numChildren() == 1; }, "covered"));

    QVERIFY(f.driver->press("avatar.avatarok"));
    QVERIFY(f.client->shown("menub") && !f.client->shown("avatar"));
    QVERIFY(s.throughPresentation());
    const auto stored = requests(f, "api", "PUT", "/V1/persos/");
    QCOMPARE(stored.size(), 1);
    QCOMPARE(form(stored[0].body), (QList<QPair<QString, QString>>{{"id", "me"}, {"avatar", "3"}}));
    // The first fight: point 1, without the map.
    const auto created = requests(f, "api", "POST", "/V1/games/");
    QCOMPARE(created.size(), 1);
    QCOMPARE(form(created[0].body),
             (QList<QPair<QString, QString>>{{"type", "worldmap"}, {"release", "100"}, {"id", "1"}}));
    QCOMPARE(requests(f, "api", "GET", "/V1/worldmaps/").size(), 0);
    QCOMPARE(p.firstfight, 0);
    QVERIFY(f.client->shown("onfight") && !f.client->shown("menub"));
  }

  // A new player who leaves the gallery keeps the first fight for the next sign-in.
  void leavingTheGalleryKeepsTheFirstFightDue() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(f.startServer());
    QVERIFY(f.startClient());
    QVERIFY(f.driver->waitShown("dialog.b1", true, 20000) && f.driver->press("dialog.b1"));
    QVERIFY(s.waitFor([&] { return f.client->shown("chse"); }, "sex-screen", 40000));
    QVERIFY(f.driver->press("chse.manbtn") && f.driver->press("chra.humanbtn") && f.driver->press("chal.goodbtn"));
    QVERIFY(f.driver->type("Brann"));
    QVERIFY(f.driver->press("dialog.b1"));
    QVERIFY(s.waitFor([&] { return f.client->shown("avatar"); }, "gallery", 20000));
    QVERIFY(f.driver->press("avatar.avatarexit"));
    QVERIFY(f.waitForMenu());
    QCOMPARE(f.client->text("menub.player"), QString("Brann"));
    f.driver->pause(300);
    QCOMPARE(requests(f, "api", "PUT", "/V1/persos/").size(), 0);
    QCOMPARE(requests(f, "api", "POST", "/V1/games/").size(), 0);
    QCOMPARE(f.client->newPlayer().firstfight, 1);
    // The next sign-in starts it.
    f.client->resetmeall();
    QVERIFY(s.throughPresentation());
    QCOMPARE(requests(f, "api", "POST", "/V1/games/").size(), 1);
  }
};

QTEST_MAIN(NewPlayer)
#include "new_player.moc"
