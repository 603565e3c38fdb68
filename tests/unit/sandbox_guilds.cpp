// Guilds over real HTTP: founding, the tree as the guild screen reads it,
// invitations under the rank limits, answering them, leaving and dissolving,
// and the character summary's guild fields.
#include "sandbox_social_fixture.h"

// Builds guilds of a lord, masters and apprentices through the same calls a client makes, then
// checks the tree, the summaries and the reply texts. A member gets in by two steps: invite leaves
// an invitation in the invited player's summary, and acceptInvitation reads its id there and
// answers it; join does both. Who invites decides the place, so the order and the inviter of each
// join shape the tree. Every test function and data row gets a new server with Alice as its one
// player, and other players are added where a test needs them.
class SandboxGuildsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SocialSandbox> s;
  Player alice;

  QString msgOf(const ApiReply& r) { return QString::fromStdString(r.json.value("msg", "?")); }
  // Names are percent-encoded because the rows contain runs of blanks, which have to reach the
  // server unchanged.
  QString found(const Player& lord, const QString& name) {
    return msgOf(s->call(lord, "POST", "/guilds/", "name=" + QUrl::toPercentEncoding(name)));
  }
  // A player without a guild has 0 here, while -1 means the field is missing, so comparing with 0
  // also proves that the summary carries it.
  qint64 guildOf(const Player& p) { return s->summary(p).value("gl", -1LL); }
  // Uses nothing of the invited player but the pseudonym, which goes into the form unencoded and
  // so must be plain letters.
  QString invite(const Player& from, const Player& to) {
    return msgOf(s->call(from, "POST", "/guilds/requests/", "pseudo=" + to.pseudo));
  }
  ApiReply acceptInvitation(const Player& p) {
    // With no invitation waiting this is 0, and the server is asked to accept id 0.
    const qint64 id = s->summary(p).value("glreqid", 0LL);
    return s->call(p, "PUT", "/guilds/requests/", QString("id=%1&action=accept").arg(id));
  }
  void join(const Player& inviter, const Player& p) {
    invite(inviter, p);
    // On failure the macro returns from this helper and not from the calling test, which runs on
    // with the player not placed.
    QVERIFY(acceptInvitation(p).json.contains("ok"));
  }

  // Each group as "userid:lvl:master" entries, in reply order.
  QList<QStringList> tree(const Player& viewer, const QString& id) {
    QList<QStringList> groups;
    // Held in a local since the nested loops refer into it.
    const Json reply = s->get(viewer, "/guilds/?id=" + id);
    for (const Json& group : reply["guilds"]) {
      QStringList members;
      for (const Json& m : group)
        members << QString("%1:%2:%3").arg(m.value("userid", 0LL)).arg(m.value("lvl", 0)).arg(m.value("master", 0LL));
      groups << members;
    }
    return groups;
  }
  // Writes the same text as tree() for one expected member. Levels are 1 for the lord, 2 for a
  // master and 3 for an apprentice. The master's id is given for apprentices; a lord or a master
  // shows 0.
  static QString entry(const Player& p, int lvl, const Player* master = nullptr) {
    return QString("%1:%2:%3").arg(p.id).arg(lvl).arg(master ? master->id : 0);
  }

 private slots:
  void init() {
    s = std::make_unique<SocialSandbox>();
    QVERIFY2(s->started, qPrintable(s->server->errorText()));
    alice = s->player("Alice");
    QVERIFY(alice.id);
  }
  void cleanup() { s.reset(); }

  void foundingMakesTheFounderLord() {
    // Blanks at both ends go and runs inside shrink to one, so "  The   Lions " is stored as "The
    // Lions".
    QCOMPARE(found(alice, "  The   Lions "), QString("Your guild The Lions is founded."));
    const Json summary = s->summary(alice);
    const qint64 gid = summary.value("gl", 0LL);
    QVERIFY(gid > 0);
    QCOMPARE(summary.value("gllord", 0LL), alice.id);
    QCOMPARE(summary.value("glartid", -1), 0);
    QCOMPARE(tree(alice, QString::number(gid)), QList<QStringList>{{entry(alice, 1)}});
    const Json lord = s->get(alice, "/guilds/?id=me")["guilds"][0][0];
    // In a tree entry gl is the guild's name, while in the summary gl is its numeric id.
    QCOMPARE(SocialSandbox::keys(lord), QStringList({"userid", "pseudo", "pimg", "level", "lvl", "master", "gl"}));
    QCOMPARE(lord.value("gl", ""), std::string("The Lions"));
  }

  void foundingIsRefusedWithAReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inAGuild");
    QTest::addColumn<QString>("msg");
    QTest::newRow("in a guild already") << "Wolves" << true << "Leave your guild before founding a new one.";
    QTest::newRow("no name") << "" << false << "Your guild needs a name.";
    QTest::newRow("blanks only") << "   " << false << "Your guild needs a name.";
    // One letter more than the limit of 30.
    QTest::newRow("too long") << QString(31, 'x') << false << "A guild name has at most 30 letters.";
    QTest::newRow("taken, in other letters") << "the LIONS" << false << "A guild of that name already exists.";
  }

  void foundingIsRefusedWithAReason() {
    QFETCH(QString, name);
    QFETCH(bool, inAGuild);
    QFETCH(QString, msg);
    const Player bob = s->player("Bob");
    // Bob's guild exists in every row, so the last row finds its name taken whatever the letter
    // case.
    found(bob, "The Lions");
    if (inAGuild) found(alice, "Bears");
    // 0, or the id of the Bears when the row puts Alice in a guild first.
    const qint64 before = guildOf(alice);
    const ApiReply r = s->call(alice, "POST", "/guilds/", "name=" + QUrl::toPercentEncoding(name));
    QCOMPARE(msgOf(r), msg);
    QVERIFY(r.json.contains("error"));
    QCOMPARE(guildOf(alice), before);
    // The ranking would also show a guild that was created without Alice becoming a member: the
    // Lions alone, or the Lions and the Bears.
    QCOMPARE(s->get(alice, "/guilds/rank/?id=0&start=0")["guilds"].size(), size_t(inAGuild ? 2 : 1));
  }

  // Apprentices are drawn under the master listed just before them.
  void theTreeListsEachMasterWithItsApprentices() {
    const Player bob = s->player("Bob"), carol = s->player("Carol"), dave = s->player("Dave"), erin = s->player("Erin"),
                 fay = s->player("Fay"), zed = s->player("Zed");
    found(alice, "Lions");
    join(alice, bob);
    join(bob, carol);
    join(alice, dave);
    join(dave, erin);
    join(bob, fay);
    // Fay joins last of all but stands in Bob's group, because grouping goes by master. Masters,
    // and the apprentices within a group, keep the order in which they joined.
    const QList<QStringList> expected{{entry(alice, 1)},
                                      {entry(bob, 2), entry(carol, 3, &bob), entry(fay, 3, &bob)},
                                      {entry(dave, 2), entry(erin, 3, &dave)}};
    const QString gid = QString::number(guildOf(alice));
    QCOMPARE(tree(zed, gid), expected);  // anyone may look, from the ranking
    QCOMPARE(tree(fay, "me"), expected);
    // The lord of the whole guild, not Fay's own master Bob.
    QCOMPARE(s->summary(fay).value("gllord", 0LL), alice.id);
    // A player without a guild and an id that does not exist both give an empty tree instead of a
    // failure.
    QVERIFY(tree(zed, "me").isEmpty());
    QVERIFY(tree(zed, "987654").isEmpty());
  }

  void anInvitationWaitsInTheSummaryUntilAnswered() {
    const Player bob = s->player("Bob");
    found(alice, "Lions");
    QCOMPARE(invite(alice, bob), QString("Your invitation was sent to Bob."));
    const Json summary = s->summary(bob);
    // While an invitation waits, glreq is the inviter's pseudonym as text; with none it is the
    // number 0. The default passed to value() must match the type expected, which is why it
    // changes further down.
    QCOMPARE(summary.value("glreq", ""), std::string("Alice"));
    const qint64 id = summary.value("glreqid", 0LL);
    QVERIFY(id > 0);
    QVERIFY(s->call(bob, "DELETE", "/guilds/requests/", QString("id=%1").arg(id)).json.contains("ok"));
    QCOMPARE(s->summary(bob).value("glreq", -1), 0);
    // Once refused, the id is spent and cannot be accepted later.
    QVERIFY(s->call(bob, "PUT", "/guilds/requests/", QString("id=%1&action=accept").arg(id)).json.contains("error"));
    QCOMPARE(guildOf(bob), 0);
  }

  // What the inviter may do, by rank and by how many are already placed under it.
  void theRankLimitsHold_data() {
    QTest::addColumn<QString>("inviter");  // lord, master (the first one), apprentice, none
    QTest::addColumn<int>("masters");
    QTest::addColumn<int>("apprentices");  // under the first master
    QTest::addColumn<QString>("msg");
    const QString sent = "Your invitation was sent to Newcomer.";
    QTest::newRow("lord with 3 masters") << "lord" << 3 << 0 << sent;
    QTest::newRow("lord with 4 masters") << "lord" << 4 << 0 << "A lord cannot have more than 4 masters.";
    QTest::newRow("master with 3 apprentices") << "master" << 1 << 3 << sent;
    QTest::newRow("master with 4 apprentices") << "master" << 1 << 4 << "A master cannot have more than 4 apprentices.";
    // The limit counts those directly under the inviter, so a guild with four masters can still
    // grow below them.
    QTest::newRow("master under a full lord") << "master" << 4 << 0 << sent;
    QTest::newRow("apprentice") << "apprentice" << 1 << 1 << "An apprentice cannot invite new members.";
    QTest::newRow("no guild") << "none" << 0 << 0 << "Create or join a guild before inviting anyone.";
  }

  void theRankLimitsHold() {
    QFETCH(QString, inviter);
    QFETCH(int, masters);
    QFETCH(int, apprentices);
    QFETCH(QString, msg);
    found(alice, "Lions");
    QList<Player> placed;
    // Each newcomer is placed before joining: growing the list may move the players already in it.
    for (int i = 0; i < masters; ++i) {
      placed << s->player(QString("Master%1").arg(i));
      join(alice, placed.last());
    }
    // All of them go under the first master, so a row with apprentices needs at least one master.
    for (int i = 0; i < apprentices; ++i) {
      placed << s->player(QString("Appr%1").arg(i));
      join(placed[0], placed.last());
    }
    // Falls through to the last player placed, which for the apprentice row is its single
    // apprentice.
    const Player who = inviter == "lord"     ? alice
                       : inviter == "master" ? placed[0]
                       : inviter == "none"   ? s->player("Loner")
                                             : placed.last();
    const Player newcomer = s->player("Newcomer");
    QCOMPARE(msgOf(s->call(who, "POST", "/guilds/requests/", "pseudo=newcomer")), msg);
    const Json summary = s->summary(newcomer);
    // The text decides which outcome to expect: a sent invitation shows the inviter's name, a
    // refused one leaves the summary empty.
    if (msg == "Your invitation was sent to Newcomer.")
      QCOMPARE(QString::fromStdString(summary.value("glreq", "")), who.pseudo);
    else
      QCOMPARE(summary.value("glreq", -1), 0);
  }

  // Two invitations for the last place: the second acceptance finds it taken.
  void theLimitsAreCheckedAgainOnAcceptance() {
    found(alice, "Lions");
    // Three of four places are filled. Both invitations below go out because an open invitation
    // does not hold a place.
    for (int i = 0; i < 3; ++i) join(alice, s->player(QString("Master%1").arg(i)));
    const Player x = s->player("Xavier"), y = s->player("Yvonne");
    invite(alice, x);
    invite(alice, y);
    QVERIFY(acceptInvitation(x).json.contains("ok"));
    QCOMPARE(msgOf(acceptInvitation(y)), QString("This guild has no room for you any more."));
    QCOMPARE(guildOf(y), 0);
    QCOMPARE(tree(alice, "me").size(), 5);  // the lord and four masters
  }

  void invitingIsRefusedWithAReason_data() {
    QTest::addColumn<QString>("pseudo");
    QTest::addColumn<QString>("msg");
    QTest::newRow("unknown") << "Nobody"
                             << "No player goes by that name.";
    // Inviting oneself gets the wording for a member, and the lower-case spelling is still
    // recognised.
    QTest::newRow("oneself") << "alice"
                             << "You are already in your guild.";
    QTest::newRow("a member") << "Bob"
                              << "Bob is already in your guild.";
    // An overlong name is handled as an unknown player.
    QTest::newRow("huge") << QString(5000, 'b') << "No player goes by that name.";
  }

  void invitingIsRefusedWithAReason() {
    QFETCH(QString, pseudo);
    QFETCH(QString, msg);
    found(alice, "Lions");
    join(alice, s->player("Bob"));
    QCOMPARE(msgOf(s->call(alice, "POST", "/guilds/requests/", "pseudo=" + pseudo)), msg);
  }

  // Who goes when one member leaves.
  void leavingTakesTheRanksBelow_data() {
    QTest::addColumn<QString>("leaver");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("apprentice") << "Carol" << QStringList{"Alice", "Bob", "Dave"};
    QTest::newRow("master with an apprentice") << "Bob" << QStringList{"Alice", "Dave"};
    QTest::newRow("lord: dissolved") << "Alice" << QStringList{};
  }

  void leavingTakesTheRanksBelow() {
    QFETCH(QString, leaver);
    QFETCH(QStringList, remaining);
    const Player bob = s->player("Bob"), carol = s->player("Carol"), dave = s->player("Dave"),
                 invited = s->player("Invited");
    found(alice, "Lions");
    join(alice, bob);
    join(bob, carol);
    join(alice, dave);
    // Bob makes this invitation, so it survives Carol's leaving but neither his own nor the
    // lord's.
    invite(bob, invited);
    const qint64 gid = guildOf(alice);
    const QList<Player> all{alice, bob, carol, dave};
    // The result is dereferenced unchecked, so every leaver in the rows must be one of these four
    // players.
    const Player& who = *std::find_if(all.begin(), all.end(), [&](const Player& p) { return p.pseudo == leaver; });
    QVERIFY(s->call(who, "DELETE", "/guilds/", "id=me").json.contains("ok"));
    // Those who stay keep the same guild id; everyone else must be back at 0.
    for (const Player& p : all) QCOMPARE(guildOf(p), remaining.contains(p.pseudo) ? gid : 0);
    // Invitations die with the one who made them.
    QCOMPARE(s->summary(invited).value("glreqid", 0LL) != 0, remaining.contains("Bob"));
    QVERIFY(s->call(who, "DELETE", "/guilds/", "id=me").json.contains("error"));
  }

  void acceptingLeavesTheFormerGuild() {
    const Player bob = s->player("Bob"), carol = s->player("Carol");
    found(bob, "Wolves");
    join(bob, carol);
    // Read before Bob changes guilds, because afterwards his summary names the Lions.
    const qint64 wolves = guildOf(bob);
    found(alice, "Lions");
    join(alice, bob);  // Bob was lord of the Wolves: they are dissolved
    QCOMPARE(guildOf(bob), guildOf(alice));
    // Carol loses her guild without a call of her own, since the lord's departure ends it for
    // everyone in it.
    QCOMPARE(guildOf(carol), 0);
    QVERIFY(tree(alice, QString::number(wolves)).isEmpty());
  }

  void awakeComputerPlayersWithoutAGuildJoinAtOnce() {
    s->server->createComputerPlayer("Hesper", 100, true);
    s->server->createComputerPlayer("Sabine", 100, false);
    found(alice, "Lions");
    // invite() needs just the name, so the id and the token can stay empty.
    QCOMPARE(invite(alice, Player{0, {}, "Hesper"}), QString("Hesper joined your guild."));
    QCOMPARE(invite(alice, Player{0, {}, "Sabine"}), QString("Your invitation was sent to Sabine."));
    // One group for Alice and one for Hesper, who joined as a master. Sabine has not answered and
    // has no place.
    QCOMPARE(tree(alice, "me").size(), 2);
  }
};

QTEST_MAIN(SandboxGuildsTest)
#include "sandbox_guilds.moc"
