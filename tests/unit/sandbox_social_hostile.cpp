// The social calls under a third player's hands: answering requests made to
// others, leaving others' guilds, hostile values in every variable. Nothing of
// the others changes, every reply is JSON, and the sandbox keeps serving.
#include "sandbox_social_fixture.h"

// Alice and Bob hold the state to be protected, Carol sends the calls. Each test takes a snapshot
// with othersState(), lets the calls run and requires the same bytes afterwards.
class SandboxSocialHostileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SocialSandbox> s;
  Player alice, bob, carol, dave;
  qint64 invitation = 0, proposal = 0;

  // What Alice and Bob see of their friendship requests, their guild and the proposal between them.
  QByteArray othersState() {
    // The raw reply bodies are joined and compared as one string, so any visible difference
    // counts, even in a field no test names.
    QByteArray state;
    for (const QString& path : QStringList{"/friends/?id=me", "/friends/requests/?id=me", "/persos/?id=me",
                                           "/guilds/?id=me", "/friends/rank/?start=0"})
      state += s->call(alice, "GET", path).body + s->call(bob, "GET", path).body + "\n";
    state += s->call(bob, "GET", "/games/requests/?id=me&type=to").body;
    // Of the pending fights only their presence is recorded, as 0 or 1 for each of the two.
    state += QByteArray::number(s->pending(alice).empty()) + QByteArray::number(s->pending(bob).empty());
    return state;
  }

  // The rows hold placeholders because Qt Test builds them before init() has run, when no id
  // exists yet. A {v} is left alone for the caller to replace.
  QString fill(QString text) const {
    return text.replace("{alice}", QString::number(alice.id))
        .replace("{bob}", QString::number(bob.id))
        .replace("{inv}", QString::number(invitation))
        .replace("{req}", QString::number(proposal));
  }

 private slots:
  // Alice asked Bob to be friends, invited him into her guild and proposed him a fight;
  // Alice and Dave are friends. Carol is the third player.
  void init() {
    s = std::make_unique<SocialSandbox>();
    QVERIFY2(s->started, qPrintable(s->server->errorText()));
    alice = s->player("Alice", 200);
    bob = s->player("Bob", 200);
    carol = s->player("Carol", 200);
    dave = s->player("Dave");
    // The order of the calls matters from here on: the guild must exist before Bob can be invited
    // into it, and the two ids can be read only after the invitation and the proposal are made.
    s->befriend(alice, dave);
    s->call(alice, "POST", "/friends/requests/", "pseudo=Bob");
    s->call(alice, "POST", "/guilds/", "name=Lions");
    s->call(alice, "POST", "/guilds/requests/", "pseudo=Bob");
    // Both ids are read from Bob's side, since he is the one who received the invitation and the
    // proposal.
    invitation = s->summary(bob).value("glreqid", 0LL);
    s->call(alice, "POST", "/games/requests/", QString("id=%1").arg(bob.id));
    proposal = s->get(bob, "/games/requests/?id=me&type=to").value("id", 0LL);
    // With an id of 0 the later calls would be refused for naming nothing, and the tests would
    // pass without having tried a real invitation or proposal.
    QVERIFY(invitation > 0 && proposal > 0);
  }
  void cleanup() { s.reset(); }

  void nobodyAnswersForAnother_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("form");
    // These are calls that Alice or Bob could make, with real ids filled in. What is wrong is the
    // sender: Carol is neither the one asked, nor the one who asked, nor a member of the guild.
    QTest::newRow("accepts a friend request made to another") << QByteArray("POST") << "/friends/"
                                                              << "id={alice}";
    QTest::newRow("refuses a friend request made to another") << QByteArray("DELETE") << "/friends/requests/"
                                                              << "id={alice}";
    QTest::newRow("ends a friendship of others") << QByteArray("DELETE") << "/friends/"
                                                 << "id={alice}";
    QTest::newRow("accepts another's guild invitation") << QByteArray("PUT") << "/guilds/requests/"
                                                        << "id={inv}&action=accept";
    QTest::newRow("refuses another's guild invitation") << QByteArray("DELETE") << "/guilds/requests/"
                                                        << "id={inv}";
    QTest::newRow("leaves another's guild") << QByteArray("DELETE") << "/guilds/"
                                            << "id={alice}";
    QTest::newRow("invites without a guild") << QByteArray("POST") << "/guilds/requests/"
                                             << "pseudo=Bob";
    // Request and proposer match here, so a check of those two alone would let Carol accept Bob's
    // fight.
    QTest::newRow("accepts a proposal made to another") << QByteArray("PUT") << "/games/requests/"
                                                        << "id={req}&userid={alice}";
    QTest::newRow("refuses a proposal made to another") << QByteArray("DELETE") << "/games/requests/"
                                                        << "id={req}";
    // Sends Alice's user id, where the row above sends the id of the proposal.
    QTest::newRow("withdraws another's proposal") << QByteArray("DELETE") << "/games/requests/"
                                                  << "id={alice}";
  }

  void nobodyAnswersForAnother() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QString, form);
    const QByteArray before = othersState();
    const ApiReply r = s->call(carol, method, path, fill(form));
    // An error in the reply is not enough by itself, so the snapshot is compared too: a call could
    // report an error after having changed something.
    QVERIFY2(r.json.contains("error"), r.body.constData());
    QCOMPARE(othersState(), before);
  }

  // The invited player answers, but naming someone else as the proposer.
  void anAcceptanceNamingAnotherProposerIsRefused() {
    const QByteArray before = othersState();
    // Bob may answer this proposal, and its id is right, but the proposer given is Bob himself
    // instead of Alice.
    QVERIFY(s->call(bob, "PUT", "/games/requests/", fill("id={req}&userid={bob}")).json.contains("error"));
    QCOMPARE(othersState(), before);
  }

  void hostileValuesChangeNothingOfOthers_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");  // {v}: the hostile value, URL-encoded
    QTest::addColumn<QString>("form");
    // Each entry puts {v} into one variable and keeps the others valid, so the hostile value is
    // not hidden behind another bad one. PUT /guilds/requests/, for example, is tried once with a
    // bad id and once with a bad action on the real invitation.
    const struct {
      const char* method;
      const char* path;
      const char* form;
    } calls[] = {
        {"GET", "/friends/?id={v}", ""},
        {"GET", "/friends/requests/?id={v}", ""},
        {"POST", "/friends/", "id={v}"},
        {"DELETE", "/friends/", "id={v}"},
        {"POST", "/friends/requests/", "pseudo={v}"},
        {"POST", "/friends/requests/", "id={v}"},
        {"DELETE", "/friends/requests/", "id={v}"},
        {"GET", "/friends/rank/?start={v}", ""},
        {"GET", "/guilds/?id={v}", ""},
        {"POST", "/guilds/", "name={v}"},
        {"DELETE", "/guilds/", "id={v}"},
        {"POST", "/guilds/requests/", "pseudo={v}"},
        {"PUT", "/guilds/requests/", "id={v}&action=accept"},
        {"PUT", "/guilds/requests/", "id={inv}&action={v}"},
        {"DELETE", "/guilds/requests/", "id={v}"},
        {"GET", "/guilds/rank/?id={v}&start=0", ""},
        {"GET", "/guilds/rank/?id=0&start={v}", ""},
        {"GET", "/games/requests/?id=me&type={v}", ""},
        {"POST", "/games/requests/", "id={v}"},
        {"PUT", "/games/requests/", "id={v}&userid={alice}"},
        {"PUT", "/games/requests/", "id={req}&userid={v}"},
        {"DELETE", "/games/requests/", "id={v}"},
        {"POST", "/games/", "type=versus&release={v}"},
    };
    // Method, path and form together make the row's name, which tells apart entries that differ
    // only in the variable they fill.
    for (const auto& c : calls)
      QTest::addRow("%s %s %s", c.method, c.path, c.form) << QByteArray(c.method) << QString(c.path) << QString(c.form);
  }

  void hostileValuesChangeNothingOfOthers() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QString, form);
    // 9223372036854775808 is one more than a signed 64-bit number can hold, and 1e999 is too large
    // for a double. The bytes c3 28 ff are not UTF-8, "%1 %2" looks like place markers to
    // QString::arg(), and "me&id=1" would become two variables if its ampersand were not kept
    // encoded. The length given for "3\0" keeps its zero byte.
    static const QList<QByteArray> values{"' OR '1'='1",
                                          "1; DROP TABLE guilds; --",
                                          "1) OR (1=1",
                                          "-1",
                                          "0",
                                          "9223372036854775808",
                                          "1e999",
                                          "",
                                          QByteArray("3\0", 2),
                                          "\xc3\x28\xff",
                                          QByteArray(300 * 1024, '7'),
                                          "%1 %2",
                                          "me&id=1",
                                          "[1]",
                                          "{\"a\":1}"};
    // Taken once for all values, so a change made by any of them shows at the end. Carol may well
    // change things of her own on the way, such as founding a guild.
    const QByteArray before = othersState();
    for (const QByteArray& value : values) {
      // The encoded form is pure ASCII, so the conversion loses nothing and zero or invalid bytes
      // reach the server as escapes.
      const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
      const ApiReply r = s->call(carol, method, fill(path).replace("{v}", encoded), fill(form).replace("{v}", encoded));
      // The value is cut to 40 bytes because one of them is 300 KB long and would flood the
      // failure message.
      const QByteArray what = method + " " + path.toUtf8() + " " + form.toUtf8() + " <- " + value.left(40);
      // No particular answer is asked for, because some values are valid in some places: 0 is a
      // proper start for a ranking.
      QVERIFY2(r.status == 200, what.constData());
      QVERIFY2(r.json.is_object(), (what + " -> " + r.body.left(200)).constData());
    }
    // Missing variables and a body that is no form at all.
    for (const QString& raw :
         {QString(), QString("id"), QString("&&=&id[]=1&id=987654&id=1"), QString("\x01\x02=\x03")})
      QVERIFY(s->call(carol, method, fill(path).replace("{v}", ""), raw).json.is_object());
    QCOMPARE(othersState(), before);
    // Carol's token still works and her name is unchanged, so the calls did no harm to her own
    // account either.
    QCOMPARE(s->get(carol, "/users/?id=me").value("pseudo", ""), std::string("Carol"));
  }
};

QTEST_MAIN(SandboxSocialHostileTest)
#include "sandbox_social_hostile.moc"
