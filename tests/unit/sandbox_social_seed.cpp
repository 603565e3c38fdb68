// A new sandbox starts with computer-played players, their guilds and
// friendships; a newcomer is greeted by them when the sandbox is asked to.
#include "sandbox_social_fixture.h"

#include <QTemporaryDir>

class SandboxSocialSeedTest : public QObject {
  Q_OBJECT

  static QStringList pseudos(const Json& list) {
    // Keeps the order of the reply, so comparing with a list checks the order as well as the
    // names.
    QStringList result;
    for (const Json& record : list) result << QString::fromStdString(record.value("pseudo", ""));
    return result;
  }

 private slots:
  void aNewcomerFindsPopulatedScreens() {
    // The first flag fills the sandbox with computer players, the second has them greet whoever
    // signs up.
    SocialSandbox s(true, true);
    QVERIFY(s.started);
    const Player newcomer = s.player("Newcomer");
    const Json summary = s.summary(newcomer);
    QCOMPARE(summary.value("frreq", 0), 1);
    // With an invitation waiting, "glreq" carries the name of the player who sent it. Without one
    // it is the number 0, as the next test shows.
    QCOMPARE(summary.value("glreq", ""), std::string("Morwenna"));

    const Json friends = s.get(newcomer, "/friends/?id=me")["friends"];
    QCOMPARE(pseudos(friends), QStringList{"Hesper"});
    QCOMPARE(friends[0].value("tt", 0), 1);
    QCOMPARE(pseudos(s.get(newcomer, "/friends/requests/?id=me")["requests"]), QStringList{"Aldric"});

    const Json guilds = s.get(newcomer, "/guilds/rank/?id=0&start=-2")["guilds"];
    QCOMPARE(guilds.size(), size_t(6));
    QCOMPARE(guilds[0].value("gname", ""), std::string("Ember Wardens"));
    QCOMPARE(guilds[0].value("stm", 0), 7);
    // The tree is a list of groups, and the sizes are compared in order: 1 + 5 + 3 + 1 makes 10
    // entries.
    QList<size_t> groupSizes;
    const Json tree = s.get(newcomer, QString("/guilds/?id=%1").arg(guilds[0].value("gid", 0LL)));
    for (const Json& group : tree["guilds"]) groupSizes << group.size();
    QCOMPARE(groupSizes, (QList<size_t>{1, 5, 3, 1}));

    // The invitation makes the newcomer a master of the first guild.
    s.call(newcomer, "PUT", "/guilds/requests/", QString("id=%1&action=accept").arg(summary.value("glreqid", 0LL)));
    // The fallbacks 0 and -1 differ, so the check can't pass when both ids are missing.
    QCOMPARE(s.summary(newcomer).value("gl", 0LL), guilds[0].value("gid", -1LL));

    // The friend already made answers a fight proposal.
    s.call(newcomer, "POST", "/games/requests/", QString("id=%1").arg(friends[0].value("userid", 0LL)));
    // The fixture sets the computer players' delay to 0, so the answer can be asked for right
    // after the proposal.
    QCOMPARE(s.get(newcomer, "/games/requests/").value("code", 0), 10);
    QCOMPARE(s.pending(newcomer).value("p", 0), 1);
  }

  void withoutTheWelcomeANewcomerStartsAlone() {
    SocialSandbox s(true, false);
    const Player newcomer = s.player("Newcomer");
    const Json summary = s.summary(newcomer);
    // A fallback of -1 makes sure that the zeros were really sent.
    QCOMPARE(summary.value("frreq", -1), 0);
    QCOMPARE(summary.value("glreq", -1), 0);
    QVERIFY(s.get(newcomer, "/friends/?id=me")["friends"].empty());
    // The guilds are there all the same: leaving out the welcome does not leave out the seed.
    QCOMPARE(s.get(newcomer, "/guilds/rank/?id=0&start=0")["guilds"][0].value("stm", 0), 7);
  }

  void aDatabaseIsSeededOnce() {
    QTemporaryDir dir;
    const QString file = dir.filePath("sandbox.sqlite");
    qint64 firstVisitor = 0;
    {
      SocialSandbox s(true, false, file);
      QVERIFY(s.started);
      firstVisitor = s.player("Visitor").id;
      QVERIFY(firstVisitor > 0);
    }
    SocialSandbox s(true, false, file);
    // A different name gives a different device, so this is a new account. Its id directly follows
    // the first visitor's only if the second start added no accounts.
    const Player second = s.player("Another");
    QCOMPARE(second.id, firstVisitor + 1);  // no second set of computer players in between
    QCOMPARE(s.get(second, "/guilds/rank/?id=0&start=0")["guilds"][0].value("stm", 0), 7);
  }
};

QTEST_MAIN(SandboxSocialSeedTest)
#include "sandbox_social_seed.moc"
