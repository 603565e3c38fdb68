// Friends over real HTTP with two or three players: asking by pseudonym and by
// id, accepting, refusing, ending a friendship, the online mark, computer players.
#include "sandbox_social_fixture.h"

// Plays friendship scenarios against a sandbox server of its own and reads the outcome back as
// each player involved would see it. Qt runs init before every test function and data row and
// cleanup after it, so a test starts with Alice, Bob and Carol as strangers and leaves nothing to
// the next. Requests go out through ask or a direct call, and friendsOf, requestsTo and
// onlineMarkOf turn the lists that come back into plain values. A check on one side is usually
// paired with one on the other, since a friendship has to appear and vanish for both.
class SandboxFriendsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SocialSandbox> s;
  Player alice, bob, carol;

  // Gives the msg text for a success and a refusal alike, or "?" when the reply has none, so a
  // missing text cannot pass for an empty one. The form must already be percent-encoded.
  QString ask(const Player& from, const QString& form) {
    return QString::fromStdString(s->call(from, "POST", "/friends/requests/", form).json.value("msg", "?"));
  }
  QList<qint64> friendsOf(const Player& p) { return SocialSandbox::ids(s->get(p, "/friends/?id=me")["friends"]); }
  QList<qint64> requestsTo(const Player& p) {
    return SocialSandbox::ids(s->get(p, "/friends/requests/?id=me")["requests"]);
  }
  int onlineMarkOf(const Player& viewer, qint64 friendId) {
    // Kept in a local because the loop walks a reference into it; looping over part of a temporary
    // would outlive the reply.
    const Json listed = s->get(viewer, "/friends/?id=me");
    for (const Json& f : listed["friends"])
      if (f.value("userid", 0LL) == friendId) return f.value("tt", -1);
    // Also the answer for someone who is not listed, so comparing with 0 or 1 proves the friend is
    // in the list too.
    return -1;
  }

 private slots:
  void init() {
    s = std::make_unique<SocialSandbox>();
    QVERIFY2(s->started, qPrintable(s->server->errorText()));
    alice = s->player("Alice");
    bob = s->player("Bob");
    carol = s->player("Carol");
    // An id of 0 counts as a player who could not be created.
    QVERIFY(alice.id && bob.id && carol.id);
  }
  void cleanup() { s.reset(); }

  void anAcceptedRequestMakesFriendsOnBothSides() {
    // The lower-case form finds Bob, and the reply uses his own spelling.
    QCOMPARE(ask(alice, "pseudo=bob"), QString("Your friend request was sent to Bob."));
    QCOMPARE(s->summary(bob).value("frreq", -1), 1);
    const Json requests = s->get(bob, "/friends/requests/?id=me")["requests"];
    QCOMPARE(requests.size(), size_t(1));
    // The portrait path is copied from the reply so that the whole object can be compared, which
    // also rules out extra fields. The path gets its own check below.
    QCOMPARE(requests[0],
             Json({{"userid", alice.id}, {"pseudo", "Alice"}, {"pimg", requests[0].value("pimg", "")}, {"level", 1}}));
    QVERIFY(QString::fromStdString(requests[0].value("pimg", "")).startsWith("/image/portrait/"));

    // The asked player accepts by posting the asker's id, not the id of a request.
    QVERIFY(s->call(bob, "POST", "/friends/", QString("id=%1").arg(alice.id)).json.contains("ok"));
    QCOMPARE(friendsOf(bob), QList<qint64>{alice.id});
    QCOMPARE(friendsOf(alice), QList<qint64>{bob.id});
    const Json listed = s->get(bob, "/friends/?id=me");
    QCOMPARE(listed.value("requests", -1), 0);
    // Compared as a list, so the order of the fields counts as well as their names.
    QCOMPARE(SocialSandbox::keys(listed["friends"][0]), QStringList({"userid", "pseudo", "pimg", "level", "tt"}));
    QCOMPARE(s->summary(bob).value("frreq", -1), 0);
    QVERIFY(requestsTo(bob).isEmpty());
  }

  void askingFromThePlayerPopupNamesTheId() {
    QCOMPARE(ask(alice, QString("id=%1").arg(carol.id)), QString("Your friend request was sent to Carol."));
    QCOMPARE(requestsTo(carol), QList<qint64>{alice.id});
  }

  void aRefusedRequestGoesAway() {
    ask(alice, "pseudo=Bob");
    ask(carol, "pseudo=Bob");
    // Requests come in the order they were made. The outer parentheses stop the macro from
    // splitting its arguments at the comma inside the braces.
    QCOMPARE(requestsTo(bob), (QList<qint64>{alice.id, carol.id}));
    QVERIFY(s->call(bob, "DELETE", "/friends/requests/", QString("id=%1").arg(alice.id)).json.contains("ok"));
    QCOMPARE(requestsTo(bob), QList<qint64>{carol.id});
    QVERIFY(friendsOf(bob).isEmpty());
    QCOMPARE(ask(alice, "pseudo=Bob"), QString("Your friend request was sent to Bob."));  // may ask again
  }

  // The last two rows rely on the test's own set-up, where Bob is already a friend and Carol has
  // already been asked.
  void askingIsRefusedWithAReason_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("msg");
    QTest::newRow("unknown pseudonym") << "pseudo=Nobody"
                                       << "No player goes by that name.";
    QTest::newRow("empty pseudonym") << "pseudo=%20"
                                     << "No player goes by that name.";
    QTest::newRow("unknown id") << "id=999999"
                                << "No player goes by that name.";
    QTest::newRow("id not a number") << "id=me"
                                     << "No player goes by that name.";
    QTest::newRow("oneself") << "pseudo=ALICE"
                             << "You cannot be your own friend.";
    QTest::newRow("asked already") << "pseudo=Carol"
                                   << "You have already asked Carol.";
    QTest::newRow("friends already") << "pseudo=Bob"
                                     << "Bob is already your friend.";
  }

  void askingIsRefusedWithAReason() {
    QFETCH(QString, form);
    QFETCH(QString, msg);
    s->befriend(alice, bob);
    ask(alice, "pseudo=Carol");
    const Json reply = s->call(alice, "POST", "/friends/requests/", form).json;
    QCOMPARE(QString::fromStdString(reply.value("msg", "")), msg);
    // A refusal carries the same text under both keys.
    QCOMPARE(QString::fromStdString(reply.value("error", "")), msg);
    // Holds after every row: asking Carol again adds no second request, and asking Bob again
    // leaves one friendship.
    QCOMPARE(requestsTo(carol), QList<qint64>{alice.id});
    QCOMPARE(friendsOf(alice), QList<qint64>{bob.id});
  }

  void refusalsAreInThePlayersLanguage() {
    const Player elise = s->player("Elise", 0, "fr");
    QCOMPARE(ask(elise, "pseudo=Personne"), QString("Aucun joueur ne porte ce nom."));
    QCOMPARE(ask(elise, "pseudo=Bob"), QString("Votre demande d'ami a été envoyée à Bob."));
  }

  void askingSomeoneWhoAskedMakesFriendsAtOnce() {
    ask(alice, "pseudo=Bob");
    // The crossing request counts as an acceptance, so neither of the two requests may stay
    // pending.
    QCOMPARE(ask(bob, "pseudo=Alice"), QString("Alice is now your friend."));
    QCOMPARE(friendsOf(alice), QList<qint64>{bob.id});
    QVERIFY(requestsTo(bob).isEmpty() && requestsTo(alice).isEmpty());
  }

  void endingAFriendshipEndsItForBoth() {
    s->befriend(alice, bob);
    s->befriend(alice, carol);
    QVERIFY(s->call(bob, "DELETE", "/friends/", QString("id=%1").arg(alice.id)).json.contains("ok"));
    QCOMPARE(friendsOf(alice), QList<qint64>{carol.id});
    QVERIFY(friendsOf(bob).isEmpty());
    // Ending it twice is an error, and so is ending a friendship that never was, as with Carol
    // below. Neither may touch what Alice and Carol have.
    QVERIFY(s->call(bob, "DELETE", "/friends/", QString("id=%1").arg(alice.id)).json.contains("error"));
    QVERIFY(s->call(bob, "DELETE", "/friends/", QString("id=%1").arg(carol.id)).json.contains("error"));
    QCOMPARE(friendsOf(carol), QList<qint64>{alice.id});
  }

  // Online: seen on any authorised call within the last minute.
  void theOnlineMarkFollowsTheLastCall() {
    s->befriend(alice, bob);
    QCOMPARE(onlineMarkOf(alice, bob.id), 1);
    // One second past the minute, on the server's clock, so the test does not really wait.
    s->server->advanceClock(61);
    // Alice's own calls do not renew Bob's mark; it takes a call with his token, even one that has
    // nothing to do with friends.
    QCOMPARE(onlineMarkOf(alice, bob.id), 0);
    s->get(bob, "/games/requests/");
    QCOMPARE(onlineMarkOf(alice, bob.id), 1);
  }

  void computerPlayersTakeFriendsWhenAwake() {
    const qint64 awake = s->server->createComputerPlayer("Hesper", 100, true);
    s->server->createComputerPlayer("Sabine", 100, false);
    QCOMPARE(ask(alice, "pseudo=Hesper"), QString("Hesper is now your friend."));
    QCOMPARE(ask(alice, "pseudo=Sabine"), QString("Your friend request was sent to Sabine."));
    QCOMPARE(friendsOf(alice), QList<qint64>{awake});
    // An hour without a call would put a human player offline, but an awake computer player keeps
    // its mark.
    s->server->advanceClock(3600);
    QCOMPARE(onlineMarkOf(alice, awake), 1);
  }
};

QTEST_MAIN(SandboxFriendsTest)
#include "sandbox_friends.moc"
