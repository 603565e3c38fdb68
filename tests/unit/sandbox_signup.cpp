// The character sign-up form of the web host, over real HTTP: which names are
// taken and why a form is refused, in the player's language, and the character
// a new device starts with.
#include "SandboxHarness.h"
#include "catalogue/Avatars.h"

#include <QRegularExpression>
#include <QtTest>

using Json = nlohmann::ordered_json;

namespace {

// Only the name is percent-encoded here, as UTF-8, so "É" goes out as %C3%89. The device, the
// choices and the language are pasted in as they are, and a caller must pass them already encoded,
// as the row with "..%2F..%2Fx" does.
QByteArray form(const QByteArray& uuid, const QString& pseudo, const QByteArray& choices = "sex=1&race=1&align=1",
                const QByteArray& lang = "en") {
  return "uuid=" + uuid + "&pseudo=" + QUrl::toPercentEncoding(pseudo) + "&" + choices + "&lang=" + lang;
}

// Replies are compared with these texts whole, so a change of wording in the web host has to be
// made here too. Which of them comes back also tells which rule refused the form.
const QString kTooShort = "Your name needs at least 3 characters.";
const QString kTooShortFr = "Votre nom doit compter au moins 3 caractères.";
const QString kTooLong = "Your name can have at most 12 characters.";
const QString kTooLongFr = "Votre nom ne peut pas dépasser 12 caractères.";
const QString kBadCharacters = "Use only letters, digits, spaces and hyphens in your name.";
const QString kBadCharactersFr = "N'utilisez que des lettres, des chiffres, des espaces et des tirets dans votre nom.";
const QString kNoLetter = "Your name needs at least one letter.";
const QString kTaken = "This name is already taken. Please choose another one.";
const QString kTakenFr = "Ce nom est déjà pris. Choisissez-en un autre.";
const QString kNoChoice = "Please choose a sex, a race and an alignment.";
const QString kNoChoiceFr = "Choisissez un sexe, une race et un alignement.";
const QString kUnknownDevice = "This device could not be recognised. Please restart the game.";
const QString kUnknownDeviceFr = "Cet appareil n'a pas été reconnu. Relancez le jeu.";
const QString kHasCharacter = "This device already has a character.";
const QString kHasCharacterFr = "Cet appareil a déjà un personnage.";

}  // namespace

// Every test and every data row runs against its own sandbox, built in init() and dropped in
// cleanup(). The tests post forms, reduce the reply to one string with errors(), then read the
// character back through the game API with the device's token.
class SandboxSignUpTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SandboxHarness> sandbox;

  // Gives an empty string for a null "errors", the text for a string, and a marker in angle
  // brackets for anything else. The markers keep a malformed reply from passing as an acceptance,
  // since they equal neither "" nor a refusal text.
  QString errors(const Json& reply) {
    if (!reply.is_object() || !reply.contains("errors")) return "<no errors key>";
    // The key has been checked above because reading a missing key of a const Json is undefined
    // behaviour.
    const Json& e = reply["errors"];
    return e.is_null() ? QString() : e.is_string() ? QString::fromStdString(e.get<std::string>()) : "<not text>";
  }

 private slots:
  // Qt Test calls this before each data row as well, so the rows can share one device and ask for
  // the same name. "Sir Kay" is accepted in several rows, which would fail if an earlier row's
  // account were still there.
  void init() {
    sandbox = std::make_unique<SandboxHarness>();
    QVERIFY(sandbox->started());
    // Alice and Élise are the names the "taken" rows run into, and Alice's identity is the device
    // that already has a character.
    QVERIFY(sandbox->server().createAccount("261223ALICE00001", "Alice") > 0);
    QVERIFY(sandbox->server().createAccount("261223ELISE00001", "Élise") > 0);
  }
  // Ends the old sandbox before init() builds the next one. Without this the assignment in init()
  // would start the new one while the old was still alive.
  void cleanup() { sandbox.reset(); }

  // Each row posts one form from a new device; an empty refusal means accepted, and then
  // kept is the name the character carries.
  void formsAreAnsweredInThePlayersLanguage_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("kept");
    const QByteArray dev = "261223NEWDEVICE1";
    // The accepted rows come first. "Bob" and "Jean-Luc 12b" sit exactly on the limits of 3 and 12
    // characters, with the hyphen and the space counted.
    QTest::newRow("plain name") << form(dev, "Aragorn") << ""
                                << "Aragorn";
    QTest::newRow("three characters") << form(dev, "Bob") << ""
                                      << "Bob";
    QTest::newRow("twelve with a hyphen and digits") << form(dev, "Jean-Luc 12b") << ""
                                                     << "Jean-Luc 12b";
    QTest::newRow("accents, French") << form(dev, "Éloïse", "sex=2&race=2&align=1", "fr") << ""
                                     << "Éloïse";
    QTest::newRow("trimmed, inner blanks made one") << form(dev, "  Sir   Kay ") << ""
                                                    << "Sir Kay";
    // Written by hand because form() sends a space as %20 and would turn a literal plus into %2B,
    // so it can't produce a space sent as +.
    QTest::newRow("spaces sent as +") << QByteArray("uuid=" + dev + "&pseudo=Sir+Kay&sex=1&race=1&align=1&lang=en")
                                      << ""
                                      << "Sir Kay";
    QTest::newRow("empty") << form(dev, "") << kTooShort << "";
    // Three blanks would meet the minimum if counted as sent. The refusal shows that the length is
    // taken after trimming, when nothing is left.
    QTest::newRow("blanks only, French") << form(dev, "   ", "sex=1&race=1&align=1", "fr") << kTooShortFr << "";
    QTest::newRow("two letters") << form(dev, "Al") << kTooShort << "";
    QTest::newRow("thirteen") << form(dev, "Abcdefghijklm") << kTooLong << "";
    QTest::newRow("thirteen, French") << form(dev, "Abcdefghijklm", "sex=1&race=1&align=1", "fr") << kTooLongFr << "";
    QTest::newRow("underscore") << form(dev, "Sir_Kay") << kBadCharacters << "";
    QTest::newRow("apostrophe, French") << form(dev, "d'Artagnan", "sex=1&race=1&align=1", "fr") << kBadCharactersFr
                                        << "";
    QTest::newRow("markup") << form(dev, "<b>hi</b>") << kBadCharacters << "";
    // A tab counts as a blank and is replaced by a single space, so this form is accepted although
    // a tab is not among the characters the refusal text lists.
    QTest::newRow("tab inside") << form(dev, "Sir\tKay") << ""
                                << "Sir Kay";
    // Besides the line feed the name ends in control character 1, which is neither a letter, a
    // digit, a space nor a hyphen.
    QTest::newRow("line break") << form(dev, "Sir\nKay\x01") << kBadCharacters << "";
    // Four permitted characters, so length and character set are both in order and the missing
    // letter is what remains to refuse. The same holds for the five characters of "- - -".
    QTest::newRow("digits only") << form(dev, "1234") << kNoLetter << "";
    QTest::newRow("dashes only") << form(dev, "- - -") << kNoLetter << "";
    QTest::newRow("taken, other case") << form(dev, "aLiCe") << kTaken << "";
    // The comparison has to ignore case beyond ASCII: "ÉLISE" must meet the "Élise" created in
    // init().
    QTest::newRow("taken, accented capitals, French")
        << form(dev, "ÉLISE", "sex=1&race=1&align=1", "fr") << kTakenFr << "";
    // The lookup must use the trimmed name, or " Alice " would slip in beside "Alice".
    QTest::newRow("taken once trimmed") << form(dev, " Alice ") << kTaken << "";
    // A value out of range, a missing one and one that is no number all lead to the same refusal.
    // The name is valid and free in these rows, so the choices alone decide.
    QTest::newRow("sex out of range") << form(dev, "Gawain", "sex=3&race=1&align=1") << kNoChoice << "";
    QTest::newRow("race missing, French") << form(dev, "Gawain", "sex=1&align=1", "fr") << kNoChoiceFr << "";
    QTest::newRow("alignment not a number") << form(dev, "Gawain", "sex=1&race=1&align=good") << kNoChoice << "";
    QTest::newRow("no device") << form("", "Gawain") << kUnknownDevice << "";
    // form() does not encode the device, so the slashes are escaped by hand. The value decodes to
    // "../../x".
    QTest::newRow("device with a slash, French")
        << form("..%2F..%2Fx", "Gawain", "sex=1&race=1&align=1", "fr") << kUnknownDeviceFr << "";
    // The name is free here, so the refusal can only come from the device.
    QTest::newRow("device already signed up") << form("261223ALICE00001", "Gawain") << kHasCharacter << "";
    QTest::newRow("device already signed up, French")
        << form("261223ALICE00001", "Gawain", "sex=1&race=1&align=1", "fr") << kHasCharacterFr << "";
    // A language that is neither French nor English gets the English text instead of an error.
    QTest::newRow("other language is English") << form(dev, "Al", "sex=1&race=1&align=1", "de") << kTooShort << "";
  }

  void formsAreAnsweredInThePlayersLanguage() {
    QFETCH(QByteArray, body);
    QFETCH(QString, refusal);
    QFETCH(QString, kept);
    const Json reply = sandbox->signUp(body);
    QCOMPARE(errors(reply), refusal);
    // The device is taken back out of the posted body, so the rows need no column for it.
    const QString identity = QUrlQuery(QString::fromUtf8(body)).queryItemValue("uuid");
    if (!refusal.isEmpty()) {
      // No token for the device means that the refused form created no account. The two texts for
      // a device that already has a character are left out, because that device rightly gets a
      // token.
      if (refusal != kHasCharacter && refusal != kHasCharacterFr) QVERIFY(sandbox->token(identity).isEmpty());
      return;
    }
    QVERIFY(reply["errors"].is_null());  // present and null, not absent
    const QString token = sandbox->token(identity);
    QVERIFY(!token.isEmpty());
    // The name is read through the API rather than from the sign-up reply, so this checks what was
    // stored after trimming.
    QCOMPARE(QString::fromStdString(sandbox->api("GET", "/V1/users/?id=me", token).json.value("pseudo", "")), kept);
  }

  // What the client reads right after sign-in, and what the first fight and the deck editor use.
  void newCharacterStartsAsChosen() {
    // The choices differ from the defaults of form(), so a character built from fixed values would
    // not pass. The numbers come back below as Woman, Dwarf and Evil.
    QVERIFY(errors(sandbox->signUp(form("261223DWARFWOMAN", "Brunhild", "sex=2&race=3&align=3", "fr"))).isEmpty());
    const QString token = sandbox->token("261223DWARFWOMAN");
    const Json user = sandbox->api("GET", "/V1/users/?id=me", token).json;
    // The fallback given to value() differs from the expected number, here and below, so a missing
    // key fails instead of matching by chance.
    QCOMPARE(user.value("tuto", -1), 0);
    const Json summary = sandbox->api("GET", "/V1/persos/?id=me", token).json;
    QCOMPARE(summary.value("level", 0), 1);
    QCOMPARE(summary.value("xp", -1), 0);
    QVERIFY(summary.value("balance", 0) > 0);
    // The two fallbacks differ as well, so the balances can't agree by both being absent.
    QCOMPARE(user.value("balance", 0), summary.value("balance", -1));
    // Until one is chosen in the gallery, the picture shows the chosen sex and race.
    const QRegularExpression path("^/image/portrait/(\\d+)\\.jpg$");
    // The number in the picture's path is the avatar: "/image/portrait/17.jpg" would give 17.
    // avatarLook() then turns it into the sex and race it depicts.
    const auto match = path.match(QString::fromStdString(summary.value("pimg", "")));
    QVERIFY(match.hasMatch());
    const sandbox::AvatarLook look = sandbox::avatarLook(match.captured(1).toInt());
    QCOMPARE(look.sex, 2);
    QCOMPARE(look.race, 3);
    const Json players = sandbox->api("GET", "/V1/persos/players/?id=me", token).json["players"];
    // The names are English although the form was sent in French.
    QCOMPARE(players.value("sex1", ""), std::string("Woman"));
    QCOMPARE(players.value("race1", ""), std::string("Dwarf"));
    QCOMPARE(players.value("align1", ""), std::string("Evil"));
    // A starter library with a ready deck that holds the lesson's fireball and dagger.
    const Json deck = sandbox->api("GET", "/V1/decks/?id=me", token).json["deck"];
    const Json library = sandbox->api("GET", "/V1/libraries/?id=me&level=0", token).json["library"];
    QVERIFY(deck.is_array() && deck.size() >= 5);
    QSet<int> items;
    for (const Json& card : deck) items << card.value("id", 0);
    // 1 is the fireball and 2 the dagger, as the catalogue tests in sandbox_stores.cpp require.
    QVERIFY(items.contains(1) && items.contains(2));
    QVERIFY(library.is_array() && !library.empty());
  }

  // The device keeps its first character; the second name stays free for others.
  void aSecondSignUpOfTheDeviceIsRefused() {
    QVERIFY(errors(sandbox->signUp(form("261223TWICE00001", "Percival"))).isEmpty());
    // The second form differs in name, sex, race and alignment, and the character must still be
    // called Percival afterwards.
    QCOMPARE(errors(sandbox->signUp(form("261223TWICE00001", "Galahad", "sex=2&race=4&align=3"))), kHasCharacter);
    const Json user = sandbox->api("GET", "/V1/users/?id=me", sandbox->token("261223TWICE00001")).json;
    QCOMPARE(user.value("pseudo", ""), std::string("Percival"));
    // Another device takes the name at once, which works only if the refused form reserved
    // nothing.
    QVERIFY(errors(sandbox->signUp(form("261223OTHER00001", "Galahad"))).isEmpty());
  }

  // Whatever arrives, the answer is a refusal as JSON and no account is made.
  void hostileBodiesAreRefused_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    // The explicit length is needed because the data starts with a zero byte, where a C string
    // would end.
    QTest::newRow("garbage bytes") << QByteArray("\x00\xff&&==%%", 9);
    QTest::newRow("not a form") << QByteArray("{\"uuid\":\"261223HOSTILE001\",\"pseudo\":\"Json\"}");
    // %E9 alone is not valid UTF-8, and the last percent sign has no digits after it.
    QTest::newRow("broken escapes") << QByteArray("uuid=261223HOSTILE001&pseudo=%E9%&sex=1&race=1&align=1");
    // %C3 opens a two-byte UTF-8 sequence, but %28 is an opening bracket and can't complete it.
    QTest::newRow("invalid UTF-8 name") << QByteArray("uuid=261223HOSTILE001&pseudo=%C3%28ab&sex=1&race=1&align=1");
    QTest::newRow("nul in the name") << QByteArray("uuid=261223HOSTILE001&pseudo=Ab%00cd&sex=1&race=1&align=1");
    QTest::newRow("huge name") << "uuid=261223HOSTILE001&pseudo=" + QByteArray(200000, 'a') + "&sex=1&race=1&align=1";
    // Twenty digits exceed 64 bits, so the number must be refused and not cut down to some value
    // that happens to be in range.
    QTest::newRow("huge number") << QByteArray(
        "uuid=261223HOSTILE001&pseudo=Hostile&sex=99999999999999999999&race=1&align=1");
    QTest::newRow("huge identity") << "uuid=" + QByteArray(5000, 'A') + "&pseudo=Hostile&sex=1&race=1&align=1";
    QTest::newRow("SQL in the identity") << QByteArray(
        "uuid=x%27%20OR%20%271%27%3D%271&pseudo=Hostile&sex=1&race=1&align=1");
  }

  void hostileBodiesAreRefused() {
    QFETCH(QByteArray, body);
    const ApiReply reply = sandbox->web("/signup/appprocess", "POST", body);
    // A refusal is still an ordinary reply with status 200; the client learns of it from the text
    // in "errors".
    QCOMPARE(reply.status, 200);
    QVERIFY2(reply.json.is_object() && reply.json["errors"].is_string(), reply.body.left(200).constData());
    QVERIFY(sandbox->token("261223HOSTILE001").isEmpty());
    // Still serving, and the names it saw are still free.
    QVERIFY(errors(sandbox->signUp(form("261223AFTERWARDS", "Hostile"))).isEmpty());
  }
};

// Without a GUI application there is still an event loop, which the HTTP calls need, and no
// display is required.
QTEST_GUILESS_MAIN(SandboxSignUpTest)
#include "sandbox_signup.moc"
