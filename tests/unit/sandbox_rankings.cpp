// The friend and guild rankings over real HTTP: their order, their rows and
// the pages a start asks for.
#include "sandbox_social_fixture.h"

// Builds small sets of players and guilds in a fresh sandbox for each test, asks for a ranking
// page over HTTP and compares the rows. ranks() pulls the "st" positions out of a reply and
// range() writes the positions expected, so paging is checked apart from the contents of the rows.
// The expected pages hold at most six rows.
class SandboxRankingsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SocialSandbox> s;
  Player alice;

  // A row without "st" becomes 0, which no expected page contains.
  static QList<int> ranks(const Json& rows) {
    QList<int> result;
    for (const Json& row : rows) result << row.value("st", 0);
    return result;
  }
  // Both ends are included: range(7, 10) is 7, 8, 9, 10.
  static QList<int> range(int first, int last) {
    QList<int> result;
    for (int i = first; i <= last; ++i) result << i;
    return result;
  }

 private slots:
  void init() {
    s = std::make_unique<SocialSandbox>();
    QVERIFY2(s->started, qPrintable(s->server->errorText()));
    alice = s->player("Alice", 350);
    QVERIFY(alice.id);
  }
  void cleanup() { s.reset(); }

  // Ten entries: nine friends with 900, 800, ... 100 experience, and Alice's 350 seventh.
  void friendRankingPages_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("shown");
    // Seventh place falls on the second page of six, and only four of the ten entries are left for
    // it.
    QTest::newRow("-2: the page with the player") << "-2" << range(7, 10);
    QTest::newRow("any negative: the same") << "-5" << range(7, 10);
    QTest::newRow("not a number: the same") << "abc" << range(7, 10);
    QTest::newRow("too big for a number: the same") << "99999999999999999999" << range(7, 10);
    QTest::newRow("first page") << "0" << range(1, 6);
    // A start of zero or more is the number of rows to skip, so 3 begins at rank 4.
    QTest::newRow("from the fourth") << "3" << range(4, 9);
    QTest::newRow("the two last") << "8" << range(9, 10);
    // A start past the end gives the last six rows in full, whereas 8 above gives just the two
    // that remain.
    QTest::newRow("past the end: the last page") << "10" << range(5, 10);
  }

  void friendRankingPages() {
    QFETCH(QString, start);
    QFETCH(QList<int>, shown);
    // The first friend gets 900 and the ninth 100; the six from 900 down to 400 stand above
    // Alice's 350.
    for (int i = 1; i <= 9; ++i) s->befriend(alice, s->player(QString("Friend%1").arg(i), (10 - i) * 100));
    const Json rows = s->get(alice, "/friends/rank/?start=" + start)["friends"];
    QCOMPARE(ranks(rows), shown);
    // "stm" is the length of the whole ranking, the same on every page.
    for (const Json& row : rows) QCOMPARE(row.value("stm", 0), 10);
  }

  void friendRowsRankByExperience() {
    const Player bob = s->player("Bob", 500), carol = s->player("Carol", 100);
    s->befriend(alice, bob);
    s->befriend(alice, carol);
    // Bob founds a guild so that his row has a real "gid" to compare with Alice's 0, which means
    // no guild.
    s->call(bob, "POST", "/guilds/", "name=Lions");
    const Json rows = s->get(alice, "/friends/rank/?start=-2")["friends"];
    QCOMPARE(SocialSandbox::ids(rows), (QList<qint64>{bob.id, alice.id, carol.id}));
    QCOMPARE(SocialSandbox::keys(rows[0]), QStringList({"userid", "pseudo", "pimg", "xp", "st", "stm", "gid"}));
    QCOMPARE(rows[0].value("xp", 0), 500);
    // The two defaults differ, so a field missing on both sides cannot pass as a match.
    QCOMPARE(rows[0].value("gid", 0LL), s->summary(bob).value("gl", -1LL));
    QCOMPARE(rows[1].value("gid", -1LL), 0);
    // A friend's ranking holds that friend's own friends.
    QCOMPARE(SocialSandbox::ids(s->get(carol, "/friends/rank/?start=0")["friends"]),
             (QList<qint64>{alice.id, carol.id}));
  }

  // Eight guilds of one lord each; the lord's experience is the guild's.
  void guildRankingPagesFromTheViewersGuild() {
    QList<Player> lords;
    for (int i = 0; i < 8; ++i) {
      // Experience falls from 1000 to 300, which puts the guild founded last in eighth place.
      lords << s->player(QString("Lord%1").arg(i), 1000 - i * 100);
      s->call(lords.last(), "POST", "/guilds/", QString("name=Guild %1").arg(i));
    }
    const qint64 last = s->summary(lords.last()).value("gl", 0LL);
    // Alice belongs to no guild here; the id in the request picks the page, and rank 8 is on the
    // second one.
    const Json own = s->get(alice, QString("/guilds/rank/?id=%1&start=-2").arg(last))["guilds"];
    QCOMPARE(ranks(own), range(7, 8));
    QCOMPARE(own[1].value("gid", 0LL), last);
    QCOMPARE(own[1].value("userid", 0LL), lords.last().id);
    QCOMPARE(SocialSandbox::keys(own[1]), QStringList({"gid", "gname", "userid", "pseudo", "pimg", "st", "stm"}));
    QCOMPARE(own[1].value("gname", ""), std::string("Guild 7"));
    QCOMPARE(own[1].value("stm", 0), 8);
    // An id of 0 names no guild, so -2 has no page to centre on and gives the first.
    const Json first = s->get(alice, "/guilds/rank/?id=0&start=-2")["guilds"];
    QCOMPARE(ranks(first), range(1, 6));
    QCOMPARE(first[0].value("pseudo", ""), std::string("Lord0"));
    // Members count towards their guild.
    s->call(lords.last(), "POST", "/guilds/requests/", "pseudo=Alice");
    // The invitation's id is read from Alice's own summary, since she is the one who accepts it.
    const qint64 invitation = s->summary(alice).value("glreqid", 0LL);
    s->call(alice, "PUT", "/guilds/requests/", QString("id=%1&action=accept").arg(invitation));
    // Her 2350 joins the lord's 300, and 2650 lifts the last guild above the 1000 of the first.
    s->server->giveExperience(alice.id, 2000);
    QCOMPARE(s->get(alice, "/guilds/rank/?id=0&start=0")["guilds"][0].value("gid", 0LL), last);
  }

  // An empty ranking must still be an array, not a missing or null field.
  void noRowsWithoutGuilds() {
    const Json reply = s->get(alice, "/guilds/rank/?id=0&start=-2");
    QVERIFY(reply["guilds"].is_array() && reply["guilds"].empty());
  }
};

QTEST_MAIN(SandboxRankingsTest)
#include "sandbox_rankings.moc"
