// After the start-up layout rules have scaled and moved each screen, every control of it and every
// place the code puts things on it must be in view: on each screen the stage is laid out for its
// design stage and shown whole, so what counts is the visible area of that screen.
#include "app/ScreenLayout.h"
#include "layout/LayoutData.h"
#include "platform/Stage.h"

#include <QSet>
#include <QTest>

namespace {

// A device screen (landscape) and what the client makes of it.
struct Device {
  int w, h;
  bool iPad;       // laid out by the iPad's rules
  QSize stage;     // the design stage the screens are laid out on
  QRectF visible;  // what the screen shows of the stage plane
};

Device device(int w, int h) {
  // An iPad reports a larger side of 1024.
  const DesignStage ds = designStageFor(QSize(w, h), w == 1024);
  return {w, h, ds.iPad, ds.size, platform::Stage::visibleArea(QSizeF(ds.size), QSizeF(w, h))};
}

const layout::Control* control(const layout::ScreenDesign& d, const QString& name) {
  for (const layout::Control& c : d.controls)
    if (c.name == name) return &c;
  return nullptr;
}

// Controls of the second page of the two sliding screens; "both" ones must show on either page.
const QSet<QString> kBagPage2 = {"backbag",   "equiptxt",  "eguild",    "ehead",    "efeet",
                                 "eneck",     "ebody",     "erarm",     "elarm",    "egauntlet",
                                 "erfinger1", "erfinger2", "elfinger1", "elfinger2"};
const QSet<QString> kBagBoth = {"myBag", "decktxt", "exitbtn3"};
const QSet<QString> kMarketPage2 = {"backbag", "markettxt", "mlvlall",  "mlvl1",      "mlvl2",   "mlvl3",
                                    "mlvl4",   "alls",      "eheads",   "enecks",     "ebodys",  "egauntlets",
                                    "earms",   "efingers",  "efeets",   "eartefacts", "espells", "eshields",
                                    "eguilds", "offerstxt", "myMMarket"};

class Placed {
 public:
  Placed(const layout::ScreenDesign& d, const Device& dev)
      : d_(d), dev_(dev), rules_(dev.stage.width(), dev.stage.height(), dev.iPad) {
    pl_ = rules_.place(d.name, d.size);
    // The main object puts these two at the stage centre instead.
    if (d.name == "splash" || d.name == "pitem") {
      pl_.x = dev.stage.width() / 2.0 - d.size.width() / 2;
      pl_.y = dev.stage.height() / 2.0 - d.size.height() / 2;
    }
    if (d.name == "pitem")
      sx_ = 1.25, sy_ = 1.2;  // as the popup is shown
    else
      sx_ = sy_ = pl_.scale;
  }
  qreal pageX(int page) const {
    if (page == 1) return pl_.x;
    return d_.name == "bag" ? rules_.pages().bagXnext : rules_.pages().bagXMnext;
  }
  // A rectangle in the screen's coordinates, on the stage, with the screen at the given page.
  QRectF onStage(const QRectF& r, int page = 1) const {
    return QRectF(pageX(page) + r.x() * sx_, pl_.y + r.y() * sy_, r.width() * sx_, r.height() * sy_);
  }
  QRectF ofControl(const layout::Control& c, int page = 1) const {
    QRectF r = c.rect;
    if (dev_.iPad) r.translate(d_.iPadOffset);
    if (dev_.iPad && d_.name == "onfight") {
      // The fight lists make their panes taller on an iPad.
      if (c.name == "mySP" || c.name == "mySP3") r.setHeight(730);
      if (c.name == "mySP2") r.setHeight(550);
    }
    r.setSize(r.size() * c.scale);
    return onStage(r, page);
  }
  bool fits(const QRectF& r) const {
    const QRectF v = dev_.visible.adjusted(-2, -2, 2, 2);
    return r.left() >= v.left() && r.top() >= v.top() && r.right() <= v.right() && r.bottom() <= v.bottom();
  }

 private:
  const layout::ScreenDesign& d_;
  Device dev_;
  ScreenLayout rules_;
  ScreenPlacement pl_;
  qreal sx_ = 1, sy_ = 1;
};

QString describe(const QRectF& r) {
  return QString("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

Q_DECLARE_METATYPE(Device)

class LayoutFit : public QObject {
  Q_OBJECT

  void devices() {
    QTest::addColumn<Device>("dev");
    for (const QSize s : {QSize(800, 480), QSize(1280, 720), QSize(1280, 800), QSize(1334, 750), QSize(1920, 1080),
                          QSize(2340, 1080), QSize(2532, 1170), QSize(1024, 768), QSize(2048, 1536)})
      QTest::newRow(qPrintable(QString("%1x%2").arg(s.width()).arg(s.height()))) << device(s.width(), s.height());
  }

 private slots:
  void everyControlIsOnStage_data() { devices(); }
  void everyControlIsOnStage() {
    QFETCH(Device, dev);
    QStringList off;
    for (const layout::ScreenDesign& d : layout::screens()) {
      const Placed placed(d, dev);
      for (const layout::Control& c : d.controls) {
        // Backdrops wider than any stage are meant to overflow.
        if (c.rect.width() >= 1334 && (c.kind == layout::Kind::Panel || c.kind == layout::Kind::Picture)) continue;
        QList<int> pages = {1};
        if (d.name == "bag")
          pages = kBagBoth.contains(c.name)    ? QList<int>{1, 2}
                  : kBagPage2.contains(c.name) ? QList<int>{2}
                                               : QList<int>{1};
        if (d.name == "market") pages = kMarketPage2.contains(c.name) ? QList<int>{2} : QList<int>{1};
        for (int page : pages) {
          const QRectF r = placed.ofControl(c, page);
          if (!placed.fits(r)) off << QString("%1.%2 page %3 at %4").arg(d.name, c.name).arg(page).arg(describe(r));
        }
      }
    }
    for (const QString& o : off) qWarning("%s", qPrintable(o));
    QVERIFY2(off.isEmpty(), qPrintable(off.join("\n")));
  }

  // Places the code computes from the layout: the menu portrait, the deck editor portrait,
  // the guild tree and the two rankings beside their buttons.
  void codePlacedThingsAreOnStage_data() { devices(); }
  void codePlacedThingsAreOnStage() {
    QFETCH(Device, dev);
    const layout::ScreenDesign& menub = *layout::findScreen("menub");
    const qreal menuY = (menub.size.height() - dev.stage.height()) / 2 + 35;
    QVERIFY(Placed(menub, dev).fits(Placed(menub, dev).onStage(QRectF(510, menuY, 273, 273))));

    // The info line the code writes at (130, 100): its text, some 200 px, must show.
    QVERIFY(Placed(menub, dev).fits(Placed(menub, dev).onStage(QRectF(130, 100, 200, 30))));

    const layout::ScreenDesign& bag = *layout::findScreen("bag");
    QVERIFY(Placed(bag, dev).fits(Placed(bag, dev).onStage(QRectF(1310, 35, 147, 147), 2)));

    const layout::ScreenDesign& guilds = *layout::findScreen("guilds");
    const Placed g(guilds, dev);
    const QPointF shift = dev.iPad ? guilds.iPadOffset : QPointF();
    const qreal X = control(guilds, "btnleave")->rect.translated(shift).right() + 80;
    QVERIFY(g.fits(g.onStage(QRectF(X, 10, 147, 147))));                      // lord
    QVERIFY(g.fits(g.onStage(QRectF(230, 170, 180 * 3 + 147, 147))));         // four masters
    QVERIFY(g.fits(g.onStage(QRectF(265, 330, 180 * 3 + 95, 99 * 3 + 95))));  // their apprentices
    QVERIFY(g.fits(g.onStage(QRectF(X + 200, 10, 300, 70))));                 // artefact
    // The lord and the artefact stay clear of the buttons.
    QVERIFY(X > control(guilds, "btnleave")->rect.translated(shift).right());

    for (const char* s : {"friends", "guilds"}) {
      const layout::ScreenDesign& d = *layout::findScreen(s);
      const Placed p(d, dev);
      const qreal R = control(d, "btnrank")->rect.translated(dev.iPad ? d.iPadOffset : QPointF()).right();
      // Rank number, portrait (0.45 of 210) and name text, six rows of 110.
      QVERIFY2(p.fits(p.onStage(QRectF(R + 20, 10, 494, 110 * 5 + 95))), s);
    }
  }

  // Nothing of the menu's design lies under the info line's field, (130, 100) 500 x 30.
  void menuInfoLineIsClear() {
    const QRectF info(130, 100, 500, 30);
    QStringList under;
    for (const layout::Control& c : layout::findScreen("menub")->controls)
      if (c.rect.width() < 1334 && c.rect.intersects(info)) under << c.name;
    QVERIFY2(under.isEmpty(), qPrintable(under.join(", ")));
  }

  // The friends grid (seven portraits of 105 to a row from x 100) fits a phone; an iPad cuts its edges.
  void friendsGridFitsThePhone() {
    const Device dev = device(1334, 750);
    const layout::ScreenDesign& d = *layout::findScreen("friends");
    const Placed p(d, dev);
    QVERIFY(p.fits(p.onStage(QRectF(100, 100, 200 * 6 + 105, 200 * 2 + 105))));
  }
};

QTEST_MAIN(LayoutFit)
#include "layout_fit.moc"
