// The screen designs: registry order, unique names, and every control the code looks up,
// of the kind the code expects.
#include "art/Art.h"
#include "layout/Layers.h"
#include "text/Trad.h"
#include "layout/LayoutData.h"

#include <QSet>
#include <QRegularExpression>
#include <QTest>

using layout::Kind;
// The kind column of lookedUpControls_data travels through QVariant, which needs Kind known to
// Qt's meta-type system. The macro has to stand at global scope, before the first addColumn<Kind>
// or QFETCH(Kind, ...).
Q_DECLARE_METATYPE(layout::Kind)

namespace {

// Searches the screen's controls from the front and returns a pointer into the registry's own
// design, not a copy. Null means either an unknown screen or an unknown control; the caller can't
// tell which. A caller that uses the result directly therefore relies on the control being there,
// as lookedUpControls checks row by row.
const layout::Control* control(const QString& screen, const QString& name) {
  const layout::ScreenDesign* d = layout::findScreen(screen);
  if (!d) return nullptr;
  for (const layout::Control& c : d->controls)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace

// Each slot reads the same screen registry and changes nothing, so the tests can run alone or in
// any order. They use findScreen for one design and screens() to walk the whole registry.
class LayoutScreens : public QObject {
  Q_OBJECT

 private slots:
  // Screens stack by z (the registry's order breaks ties): the reconnect screen over everything
  // the fight raises (presentation, results, player popup, flying cards) but under its refused box,
  // the card details over every screen they open from.
  void stacking() {
    using namespace layers;
    // Both screens must be registered, because the result of findScreen is used without a null
    // check here.
    const qreal reco = layout::findScreen("reco")->z;
    const qreal pitem = layout::findScreen("pitem")->z;
    // The comparison is strict: a tie would leave the outcome to the registry's order.
    for (const double raised : {kVersus, kResultScreen, kFlyingCard, kStatPicture}) QVERIFY(reco > raised);
    QVERIFY(reco < kTopDialog);
    // A tie is allowed here. With equal z the place in the registry decides, which is one reason
    // registryOrder pins the whole list.
    QVERIFY(pitem >= kResultScreen);
    for (const layout::ScreenDesign& d : layout::screens()) {
      // A screen can't lie above itself, so reco is left out. The message carries the screen's
      // name because the loop would otherwise not tell which design failed.
      if (d.name != "reco") QVERIFY2(reco > d.z, qPrintable(d.name));
      // The card details are compared neither with themselves nor with reco, which must lie above
      // them. Their order against pdisp is left open: no check here fixes it.
      if (d.name != "reco" && d.name != "pdisp" && d.name != "pitem") QVERIFY2(pitem > d.z, qPrintable(d.name));
    }
  }

  // The order is part of the behaviour, since it decides between screens of equal z. Adding,
  // removing or moving a design means changing this list too, and then checking which ties it
  // alters.
  void registryOrder() {
    const QStringList expected = {"onfight", "pdisp",   "menub",  "pitem", "reco",   "chse",
                                  "avatar",  "chra",    "chal",   "bag",   "loose",  "victory",
                                  "versus",  "friends", "guilds", "pvp",   "market", "splash"};
    QStringList names;
    for (const layout::ScreenDesign& d : layout::screens()) names << d.name;
    QCOMPARE(names, expected);
    // An unknown name must give null rather than some default design, because control() depends on
    // that to report a missing screen.
    QVERIFY(layout::findScreen("nosuchscreen") == nullptr);
  }

  // control() stops at the first match, so a second control of the same name in a screen could
  // never be found through it.
  void namesAreUniqueAndSet() {
    for (const layout::ScreenDesign& d : layout::screens()) {
      // The set starts empty for each screen: names need to be unique only within one design. For
      // example, "gold" exists in both menub and market, and "exitbtn3" in both bag and market.
      QSet<QString> seen;
      for (const layout::Control& c : d.controls) {
        // Emptiness is tested first, so that one unnamed control is reported as unnamed and two of
        // them are not reported as a duplicate.
        QVERIFY2(!c.name.isEmpty(), qPrintable(d.name));
        QVERIFY2(!seen.contains(c.name), qPrintable(d.name + "." + c.name + " twice"));
        seen.insert(c.name);
      }
    }
  }

  // Pictures, clips and icon buttons name art that exists: an unknown name would draw a plain frame.
  void artNamesExist() {
    for (const layout::ScreenDesign& d : layout::screens())
      for (const layout::Control& c : d.controls) {
        // A button may have no art and is then skipped. A picture or clip gets no such exception:
        // with an empty art name it is still looked up.
        const bool drawsArt =
            c.kind == Kind::Picture || c.kind == Kind::Clip || (c.kind == Kind::Button && !c.art.isEmpty());
        if (drawsArt) QVERIFY2(art::hasPicture(c.art), qPrintable(d.name + "." + c.name + ": " + c.art));
      }
  }

  // Qt Test runs this before lookedUpControls and then calls that test once per row. The column
  // names and types have to match the QFETCH lines there exactly, or the fetch fails at run time.
  void lookedUpControls_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    struct Row {
      const char* screen;
      const char* name;
      Kind kind;
    };
    // Written out by hand rather than read from the registry, so that a control renamed or given
    // another kind in the design shows up as a failure. Names are per screen: "vxp" is listed for
    // both victory and loose.
    const Row rows[] = {
        // main menu
        {"menub", "worldbtn", Kind::Button},
        {"menub", "deckbtn", Kind::Button},
        {"menub", "marketbtn", Kind::Button},
        {"menub", "photobtn", Kind::Button},
        {"menub", "btnforum", Kind::Button},
        {"menub", "btnversus", Kind::Button},
        {"menub", "btnfriends", Kind::Button},
        {"menub", "btnguilds", Kind::Button},
        {"menub", "playertxt", Kind::Text},
        {"menub", "goldtxt", Kind::Text},
        {"menub", "player", Kind::Text},
        {"menub", "xp", Kind::Text},
        {"menub", "level", Kind::Text},
        {"menub", "gold", Kind::Text},
        // start-up, recovery, versus wait
        {"splash", "progress", Kind::Picture},
        {"reco", "recotxt", Kind::Text},
        {"reco", "recobtn", Kind::Button},
        {"pvp", "pvptxt", Kind::Text},
        {"pvp", "pvpgear", Kind::Clip},
        {"pvp", "pvpexit", Kind::Button},
        // card details popup
        {"pitem", "pimg", Kind::Area},
        {"pitem", "nameg", Kind::Text},
        {"pitem", "levelg", Kind::Text},
        {"pitem", "actiong", Kind::Text},
        {"pitem", "nbuseg", Kind::Text},
        {"pitem", "typeg", Kind::Text},
        {"pitem", "optg", Kind::Text},
        {"pitem", "descg", Kind::Text},
        {"pitem", "bcard", Kind::Picture},
        // fight board
        {"onfight", "pimg1", Kind::Area},
        {"onfight", "pimg2", Kind::Area},
        {"onfight", "name1", Kind::Text},
        {"onfight", "name2", Kind::Text},
        {"onfight", "glif1", Kind::Text},
        {"onfight", "glif2", Kind::Text},
        {"onfight", "gaction1", Kind::Text},
        {"onfight", "gaction2", Kind::Text},
        {"onfight", "time1", Kind::Text},
        {"onfight", "time2", Kind::Text},
        {"onfight", "turn1", Kind::Picture},
        {"onfight", "turn2", Kind::Picture},
        {"onfight", "greenl", Kind::Picture},
        {"onfight", "bluel", Kind::Picture},
        {"onfight", "mySP", Kind::ScrollPane},
        {"onfight", "mySP2", Kind::ScrollPane},
        {"onfight", "mySP3", Kind::ScrollPane},
        {"onfight", "mySP4", Kind::ScrollPane},
        {"onfight", "okbtn", Kind::Button},
        {"onfight", "skipbtn", Kind::Button},
        {"onfight", "killme", Kind::Button},
        {"onfight", "reloadbtn", Kind::Button},
        {"versus", "pimg1", Kind::Area},
        {"versus", "pimg2", Kind::Area},
        // results
        {"victory", "vgold", Kind::Text},
        {"victory", "vxp", Kind::Text},
        {"victory", "victory", Kind::Button},
        {"loose", "vxp", Kind::Text},
        {"loose", "loose", Kind::Button},
        // player details popup
        {"pdisp", "nameg", Kind::Text},
        {"pdisp", "race", Kind::Text},
        {"pdisp", "level", Kind::Text},
        {"pdisp", "str", Kind::Text},
        {"pdisp", "gstr", Kind::Text},
        {"pdisp", "pint", Kind::Text},
        {"pdisp", "pgint", Kind::Text},
        {"pdisp", "dex", Kind::Text},
        {"pdisp", "gdex", Kind::Text},
        {"pdisp", "wis", Kind::Text},
        {"pdisp", "gwiz", Kind::Text},
        {"pdisp", "paction", Kind::Text},
        {"pdisp", "pgaction", Kind::Text},
        {"pdisp", "pcons", Kind::Text},
        {"pdisp", "pgcons", Kind::Text},
        {"pdisp", "exitbtn", Kind::Button},
        {"pdisp", "btnaddfriend", Kind::Button},
        // character creation and avatar gallery
        {"chse", "manbtn", Kind::Button},
        {"chse", "womanbtn", Kind::Button},
        {"chra", "humanbtn", Kind::Button},
        {"chra", "elfbtn", Kind::Button},
        {"chra", "dwarfbtn", Kind::Button},
        {"chra", "hobbitbtn", Kind::Button},
        {"chal", "goodbtn", Kind::Button},
        {"chal", "neutralbtn", Kind::Button},
        {"chal", "evilbtn", Kind::Button},
        {"avatar", "avatarimg", Kind::Area},
        {"avatar", "avatartxt", Kind::Text},
        {"avatar", "avatarleft", Kind::Button},
        {"avatar", "avatarright", Kind::Button},
        {"avatar", "avatarok", Kind::Button},
        {"avatar", "avatarexit", Kind::Button},
        // deck editor and market
        {"bag", "myLib", Kind::ScrollPane},
        {"bag", "myBag", Kind::ScrollPane},
        {"bag", "nextbag", Kind::Button},
        {"bag", "backbag", Kind::Button},
        {"bag", "exitbtn3", Kind::Button},
        {"bag", "eguilds", Kind::Button},
        {"market", "myMLib", Kind::ScrollPane},
        {"market", "myMSold", Kind::ScrollPane},
        {"market", "myMMarket", Kind::ScrollPane},
        {"market", "gold", Kind::Text},
        {"market", "nextbag", Kind::Button},
        {"market", "backbag", Kind::Button},
        {"market", "exitbtn3", Kind::Button},
        {"market", "mlvl4", Kind::Button},
        {"market", "eguilds", Kind::Button},
        // friends and guilds
        {"friends", "btnfriend", Kind::Button},
        {"friends", "btnfrequest", Kind::Button},
        {"friends", "btnaddfriend", Kind::Button},
        {"friends", "btnrank", Kind::Button},
        {"friends", "exitfriend", Kind::Button},
        {"guilds", "btncreate", Kind::Button},
        {"guilds", "btnadd", Kind::Button},
        {"guilds", "btnleave", Kind::Button},
        {"guilds", "btnrank", Kind::Button},
        {"guilds", "btnexitguilds", Kind::Button},
        {"guilds", "glname", Kind::Text},
    };
    // The row's tag is "screen.name", for example "menub.goldtxt", so a failure names the control
    // and a single row can be run from the command line.
    for (const Row& r : rows)
      QTest::newRow(qPrintable(QString("%1.%2").arg(r.screen, r.name)))
          << QString(r.screen) << QString(r.name) << r.kind;
    // Both screens need the same four ranking buttons, giving 2 x 4 = 8 rows.
    for (const char* s : {"friends", "guilds"})
      for (const char* b : {"ranktop", "rankup", "rankdown", "rankbottom"})
        QTest::newRow(qPrintable(QString("%1.%2").arg(s, b))) << QString(s) << QString(b) << Kind::Button;
    // The deck editor and the market share one set of filter buttons: 2 x 16 = 32 rows. A filter
    // added to just one of the screens belongs in the table above instead.
    for (const char* s : {"bag", "market"})
      for (const char* b : {"lvlall", "lvl1", "lvl2", "lvl3", "lvl4", "alls", "eheads", "enecks", "ebodys",
                            "egauntlets", "earms", "efingers", "efeets", "eartefacts", "espells", "eshields"})
        QTest::newRow(qPrintable(QString("%1.%2").arg(s, b))) << QString(s) << QString(b) << Kind::Button;
    // These twelve are panels, not buttons. Mind the near-identical names: "eguild" is a panel
    // here, while "eguilds" in the table above is a button.
    for (const char* slot : {"eguild", "ehead", "efeet", "eneck", "ebody", "erarm", "elarm", "egauntlet", "erfinger1",
                             "erfinger2", "elfinger1", "elfinger2"})
      QTest::newRow(qPrintable(QString("bag.%1").arg(slot))) << QString("bag") << QString(slot) << Kind::Panel;
  }

  void lookedUpControls() {
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    const layout::Control* c = control(screen, name);
    // A failed QVERIFY2 leaves the function, which keeps the lines below from reading through a
    // null pointer.
    QVERIFY2(c, "missing");
    // Cast to int so that Qt Test can print both values when the kinds differ.
    QCOMPARE(int(c->kind), int(kind));
    // QRectF counts as empty when its width or height is zero or less, so a control with a
    // position but no size fails too.
    QVERIFY(!c->rect.isEmpty());
  }

  // Labels the text table fills, the sizes other code relies on, and what starts hidden.
  void fixedFacts() {
    // Literal row numbers tie each label to one exact row. Inserting a row before these in the
    // text table shifts them and has to be matched in the designs and here.
    QCOMPARE(control("pvp", "pvptxt")->textRow, 38);
    QCOMPARE(control("avatar", "avatartxt")->textRow, 39);
    QCOMPARE(control("reco", "recotxt")->textRow, 40);
    QCOMPARE(control("menub", "playertxt")->textRow, 3);
    QCOMPARE(control("menub", "goldtxt")->textRow, 4);
    // Whole sizes are compared, so a change of width or height alone is enough to fail. The first
    // and third panes are equally large; the second and fourth differ from them in height only.
    QCOMPARE(control("onfight", "mySP")->rect.size(), QSizeF(420, 530));
    QCOMPARE(control("onfight", "mySP2")->rect.size(), QSizeF(420, 420));
    QCOMPARE(control("onfight", "mySP3")->rect.size(), QSizeF(420, 530));
    QCOMPARE(control("onfight", "mySP4")->rect.size(), QSizeF(420, 150));
    // These must begin hidden in the design itself, before any code has touched the screen. On
    // failure the message is the control's name.
    for (const char* n : {"turn1", "turn2", "okbtn", "skipbtn"}) QVERIFY2(!control("onfight", n)->visible, n);
    QVERIFY(!control("pitem", "bcard")->visible);
    // Both halves matter: of the two paging buttons, just the forward one shows at the start, in
    // the deck editor as well as in the market.
    QVERIFY(control("bag", "nextbag")->visible && !control("bag", "backbag")->visible);
    QVERIFY(control("market", "nextbag")->visible && !control("market", "backbag")->visible);
    // Showing the popup leaves its last child alone: that must be the card back.
    QCOMPARE(layout::findScreen("pitem")->controls.back().name, QString("bcard"));
    // The two clocks share one row: the turn marker and the hurry bar only move sideways.
    QCOMPARE(control("onfight", "time1")->rect.y(), control("onfight", "time2")->rect.y());
    // The widths have to agree as well as the rows: a bar and a clock of different widths would no
    // longer line up.
    QCOMPARE(control("onfight", "time1")->rect.width(), control("onfight", "bluel")->rect.width());
    // An equipment slot holds a 300 x 70 card at 75 px from its left edge.
    const QRectF head = control("bag", "ehead")->rect;
    // The width follows from 75 + 300 = 375. Larger slots pass, so these are minimum sizes rather
    // than exact ones.
    QVERIFY(head.width() >= 375 && head.height() >= 70);
  }

  // Every word a screen shows comes from the text table: a literal label holds figures only.
  void wordsComeFromTheTextTable() {
    // \p{L} matches a letter of any script, accented ones included. A label such as "0 / 30"
    // passes, while "x2" is reported.
    const QRegularExpression letter("\\p{L}");
    // Offenders are gathered over all the screens and reported together, instead of stopping at
    // the first.
    QStringList literal, unknown;
    for (const layout::ScreenDesign& d : layout::screens())
      for (const layout::Control& c : d.controls) {
        if (c.text.contains(letter)) literal << d.name + "." + c.name + ": " + c.text;
        // A row equal to Count is already past the end, hence >= and not >.
        if (c.textRow >= int(Text::Count)) unknown << d.name + "." + c.name;
      }
    QVERIFY2(literal.isEmpty(), qPrintable(literal.join("\n")));
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(", ")));
    // Two rows are checked by their name in Text, so they follow the table if its rows move,
    // unlike the literal numbers in fixedFacts.
    QCOMPARE(control("onfight", "killme")->textRow, int(Text::GiveUp));
    QCOMPARE(control("bag", "ehead")->textRow, int(Text::Head));
  }
};

QTEST_MAIN(LayoutScreens)
#include "layout_screens.moc"
