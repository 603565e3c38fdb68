// The drawn-picture cache: pictures kept on the device are read back, not drawn
// again; a broken copy is drawn again; other builds' folders go; the newest
// cache is the one in use and its owner ends it.
#include "art/Art.h"
#include "art/PictureCache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using art::PictureCache;

namespace {

QStringList storedFiles(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

QImage image(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

}  // namespace

class ArtCache : public QObject {
  Q_OBJECT
  QTemporaryDir tmp;

 private slots:
  void storedPictureIsReadBack() {
    const QString folder = tmp.filePath("read/build1");
    const QImage drawn = image(art::drawPicture("logo", QSizeF(316, 104)));
    {
      PictureCache cache(folder);
      QCOMPARE(image(art::picture("logo", QSizeF(316, 104))), drawn);
    }
    const QStringList files = storedFiles(folder);
    QCOMPARE(files.size(), 1);
    // Paint over the stored pixels: a later start shows the stored copy, so it was not drawn again.
    QFile f(folder + "/" + files.first());
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 header = f.size() - qint64(drawn.sizeInBytes());
    f.seek(header);
    QImage red(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    f.write(reinterpret_cast<const char*>(red.constBits()), red.sizeInBytes());
    f.close();
    PictureCache later(folder);
    QCOMPARE(image(art::picture("logo", QSizeF(316, 104))), red);
    // Another size is another picture.
    QCOMPARE(image(art::picture("logo", QSizeF(200, 66))).size(), QSize(200, 66));
  }

  void brokenCopyIsDrawnAgain_data() {
    QTest::addColumn<int>("keep");  // bytes of the stored file left
    QTest::newRow("empty") << 0;
    QTest::newRow("header only") << 12;
    QTest::newRow("cut in the pixels") << 1000;
  }
  void brokenCopyIsDrawnAgain() {
    QFETCH(int, keep);
    const QString folder = tmp.filePath(QString("broken%1/build1").arg(keep));
    const QImage drawn = image(art::drawPicture("coin", QSizeF(34, 34)));
    { PictureCache(folder).picture("coin", QSizeF(34, 34)); }
    const QString file = folder + "/" + storedFiles(folder).value(0);
    QVERIFY(QFile::resize(file, keep));
    {
      PictureCache cache(folder);
      QCOMPARE(image(cache.picture("coin", QSizeF(34, 34))), drawn);
    }
    // And stored whole again.
    QVERIFY(QFileInfo(file).size() > qint64(drawn.sizeInBytes()));
  }

  void otherBuildsAreRemoved() {
    const QString root = tmp.filePath("builds");
    { PictureCache(root + "/old").picture("coin", QSizeF(34, 34)); }
    QVERIFY(QDir(root + "/old").exists());
    PictureCache cache(root + "/new");
    QVERIFY(!QDir(root + "/old").exists());
    QVERIFY(QDir(root + "/new").exists());
  }

  void newestCacheIsCurrentUntilItEnds() {
    QVERIFY(!PictureCache::current());
    auto outer = std::make_unique<PictureCache>();
    {
      PictureCache inner;
      QCOMPARE(PictureCache::current(), &inner);
    }
    QCOMPARE(PictureCache::current(), outer.get());
    auto later = std::make_unique<PictureCache>();
    outer.reset();  // ends before the newer one
    QCOMPARE(PictureCache::current(), later.get());
    later.reset();
    QVERIFY(!PictureCache::current());
    // Without a cache every picture is still drawn.
    QCOMPARE(art::picture("coin", QSizeF(34, 34)).size(), QSize(34, 34));
  }
};

QTEST_MAIN(ArtCache)
#include "art_cache.moc"
