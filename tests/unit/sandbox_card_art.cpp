// The card pictures the web host draws: one of its own for every catalogue item, at the
// sizes the client shows them, and the transaction pictures of the fight board.
#include "ApiRequest.h"
#include "Sandbox.h"
#include "catalogue/Catalogue.h"
#include "web/CardArt.h"
#include "web/Motifs.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QtTest>

namespace {

struct Picture {
  int status = 0;
  QByteArray format;
  QImage image;
};

// The motif alone, in grey, as drawn on nothing: its shape and its light and shade.
QImage motif(const sandbox::CatalogueItem& item) {
  constexpr int side = 80;
  QImage canvas(side, side, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  sandbox::art::drawMotif(p, item, QRectF(0, 0, side, side));
  return canvas;
}

// The share of the pixels that either motif covers where the two differ: one covers and
// the other does not, or both do in clearly different shades. Glows and grounds do not count.
double motifDifference(const QImage& a, const QImage& b) {
  int covered = 0, differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
      const bool inA = qAlpha(pa) >= 250, inB = qAlpha(pb) >= 250;
      if (!inA && !inB) continue;
      ++covered;
      differing += inA != inB || std::abs(qGray(pa) - qGray(pb)) > 48;
    }
  return covered == 0 ? 0 : double(differing) / covered;
}

QByteArray digest(const QImage& image) {
  const QImage flat = image.convertToFormat(QImage::Format_RGB32);
  return QCryptographicHash::hash(QByteArrayView(flat.constBits(), flat.sizeInBytes()), QCryptographicHash::Sha1);
}

}  // namespace

class SandboxCardArtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sandbox::Sandbox> server;
  QNetworkAccessManager net;

  Picture fetch(const QString& path) {
    const ApiReply reply =
        sendApiRequest(net, "GET", QUrl(QString("http://127.0.0.1:%1%2").arg(server->webPort()).arg(path)));
    QBuffer buffer;
    buffer.setData(reply.body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    Picture picture{reply.status, reader.format(), {}};
    picture.image = reader.read();
    return picture;
  }

 private slots:
  void initTestCase() {
    sandbox::Options options;
    options.apiPort = options.webPort = options.fightPort = 0;
    server = std::make_unique<sandbox::Sandbox>(options);
    QVERIFY2(server->start(), qPrintable(server->errorText()));
  }

  void cleanupTestCase() { server.reset(); }

  void everyItemPictureIsAJpegOfItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const sandbox::CatalogueItem& item : sandbox::catalogue()) {
      QTest::addRow("small %d", item.id) << QString("/image/itemmin/%1.jpg?3").arg(item.id)
                                         << sandbox::art::kSmallCardSize;
      QTest::addRow("large %d", item.id) << item.pimg() + "?3" << sandbox::art::kLargeCardSize;
    }
  }
  void everyItemPictureIsAJpegOfItsSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const Picture picture = fetch(path);
    QCOMPARE(picture.status, 200);
    QCOMPARE(picture.format, QByteArray("jpeg"));
    QCOMPARE(picture.image.size(), size);
  }

  // The client opens the details on a press at picture x 250..300, y 0..65: the eye
  // button must be there, and nothing else light on the dark end but the action figure.
  void everySmallCardCarriesItsEyeInTheZoomArea() {
    for (const sandbox::CatalogueItem& item : sandbox::catalogue()) {
      const QImage card = fetch(QString("/image/itemmin/%1.jpg").arg(item.id)).image;
      QVERIFY(!card.isNull());
      int inside = 0, strays = 0;
      const QRect tab = sandbox::art::kEyeTab.toRect();
      for (int y = tab.top(); y <= tab.bottom(); ++y)
        for (int x = tab.left(); x <= tab.right(); ++x) {
          if (card.pixelColor(x, y).lightness() <= 200) continue;
          if (x > 250 && x < 300 && y > 0 && y < 65)
            ++inside;
          else if (QLineF(QPointF(x, y), sandbox::art::kActionGemCentre).length() > 11)
            ++strays;
        }
      QVERIFY2(inside > 300 && strays < 20,
               qPrintable(QString("%1: %2 inside, %3 outside").arg(item.nameEn).arg(inside).arg(strays)));
    }
  }

  // No two items share a picture, nor even the shape of their motif: the spells are not
  // one starburst in different colours, and a dagger is not a short sword.
  void noTwoItemsLookAlike() {
    QHash<QByteArray, int> seenSmall, seenLarge;
    std::vector<std::pair<const sandbox::CatalogueItem*, QImage>> shapes;
    for (const sandbox::CatalogueItem& item : sandbox::catalogue()) {
      QVERIFY2(sandbox::art::hasOwnMotif(item.id), qPrintable(item.nameEn));
      const QByteArray small = digest(fetch(QString("/image/itemmin/%1.jpg").arg(item.id)).image);
      const QByteArray large = digest(fetch(item.pimg()).image);
      QVERIFY2(!seenSmall.contains(small), qPrintable(QString("%1 and %2").arg(item.id).arg(seenSmall.value(small))));
      QVERIFY2(!seenLarge.contains(large), qPrintable(QString("%1 and %2").arg(item.id).arg(seenLarge.value(large))));
      seenSmall.insert(small, item.id);
      seenLarge.insert(large, item.id);
      shapes.emplace_back(&item, motif(item));
    }
    double closest = 1;
    QString pair;
    for (size_t i = 0; i < shapes.size(); ++i)
      for (size_t j = i + 1; j < shapes.size(); ++j) {
        const double d = motifDifference(shapes[i].second, shapes[j].second);
        if (d < closest) {
          closest = d;
          pair = shapes[i].first->nameEn + " / " + shapes[j].first->nameEn;
        }
      }
    QVERIFY2(closest > 0.25, qPrintable(QString("%1: %2").arg(pair).arg(closest)));
  }

  // Every picture the fight server names for a transaction row is a picture of its own:
  // each card's, the spell's, the attack's, each seat's.
  void transactionPicturesTellTheirNamesApart() {
    QStringList names = {"large.spell", "large.attack", "small.P1", "small.P2", "large.unknown"};
    for (const sandbox::CatalogueItem& item : sandbox::catalogue()) names << QString("large.card%1").arg(item.id);
    QHash<QByteArray, QString> seen;
    for (const QString& name : names) {
      const Picture picture = fetch("/image/trans/" + name + ".jpg");
      QCOMPARE(picture.status, 200);
      QCOMPARE(picture.format, QByteArray("jpeg"));
      const QByteArray key = digest(picture.image);
      QVERIFY2(!seen.contains(key), qPrintable(name + " looks like " + seen.value(key)));
      seen.insert(key, name);
    }
  }
};

QTEST_MAIN(SandboxCardArtTest)
#include "sandbox_card_art.moc"
