// How a card list looks: a card is cut to the rounded shape of its picture (its white box never
// shows round the corners), and the cards sit in the middle of their pane, clear of the scroll rail.
#include "OfflineClient.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "platform/Picture.h"
#include "platform/ScrollPane.h"
#include "platform/Stage.h"

#include <QTemporaryDir>
#include <QTest>

class CardsLook : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  std::unique_ptr<Gogogo> m;
  platform::DisplayObject* screen = nullptr;
  platform::ScrollPane* pane = nullptr;
  std::unique_ptr<cards::ListItem> list;

 private slots:
  void initTestCase() {
    m = offlineClient(dir.path());
    // A fight pane's size, on the top layer above whatever the client shows.
    screen = new platform::DisplayObject("testscreen");
    screen->setZValue(10000);
    m->stage().topLayer()->addChild(screen);
    pane = new platform::ScrollPane("pane");
    pane->setPaneSize(420, 600);
    pane->setPos(100, 60);
    screen->addChild(pane);
    list = std::make_unique<cards::ListItem>("c1", m->cards().env(), new cards::SpriteItem(), screen, pane);
    Json records = Json::array();
    for (int d = 1; d <= 9; ++d) records.push_back({{"id", d}, {"dbid", d}});
    list->loadFromJS(records, 0);
    for (cards::Item* card : list->items) {
      QPixmap blue(300, 67);
      blue.fill(Qt::blue);
      card->picture()->setPixmap(blue);
      card->showMe();
    }
  }
  void cleanupTestCase() {
    list.reset();
    delete screen;
    m.reset();
  }

  void cardsSitInTheMiddleOfThePane() {
    const QRectF paneRect = pane->sceneBoundingRect();
    for (cards::Item* card : list->items) {
      const QRectF box = card->boxMC->sceneBoundingRect();
      QCOMPARE(box.left() - paneRect.left(), paneRect.right() - box.right());
    }
    // Nine cards scroll: the rail shows in the margin on the cards' right.
    QVERIFY(pane->maxVerticalScrollPosition() > 0);
  }

  void cornersShowThePaneNotTheWhiteBox() {
    const QImage shot = m->stage().grab();
    const QRectF box = list->items.front()->boxMC->sceneBoundingRect();
    // The shot is the stage at its own size here.
    QCOMPARE(shot.size(), m->stage().size());
    const QColor corner(shot.pixel(int(box.left()) + 1, int(box.top()) + 1));
    const QColor middle(shot.pixel(int(box.center().x()), int(box.center().y())));
    QCOMPARE(middle, QColor(Qt::blue));
    QVERIFY2(corner.lightness() < 100 && corner != QColor(Qt::blue), qPrintable(corner.name()));
  }
};

QTEST_MAIN(CardsLook)
#include "cards_look.moc"
