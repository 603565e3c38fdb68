// The design-time pictures: each is drawn at its size, and the card overlays stay apart on a
// greyscale screen (their shapes differ, not only their colours).
#include "art/Art.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

QImage grey(const QStringList& overlays) {
  // The overlays, stacked in order, as they show over a mid-brown card picture, in greyscale.
  QImage card(300, 67, QImage::Format_ARGB32);
  card.fill(QColor(120, 90, 60));
  QPainter p(&card);
  for (const QString& name : overlays) {
    const QPixmap overlay = art::picture(name);
    p.drawPixmap(QRectF(0, 0, 300, 67), overlay, QRectF(overlay.rect()));
  }
  p.end();
  return card.convertToFormat(QImage::Format_Grayscale8);
}

double meanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* ra = a.constScanLine(y);
    const uchar* rb = b.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) sum += std::abs(int(ra[x]) - int(rb[x]));
  }
  return sum / (a.width() * a.height());
}

// How much a greyscale image varies from one pixel to the next: hatching and marks give texture.
double texture(const QImage& g) {
  double sum = 0;
  for (int y = 0; y < g.height(); ++y) {
    const uchar* r = g.constScanLine(y);
    for (int x = 1; x < g.width(); ++x) sum += std::abs(int(r[x]) - int(r[x - 1]));
  }
  return sum / (g.width() * g.height());
}

bool hasInk(const QPixmap& pm) {
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2)
      if (qAlpha(img.pixel(x, y)) > 0) return true;
  return false;
}

}  // namespace

class ArtPictures : public QObject {
  Q_OBJECT

 private slots:
  void drawnAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("size");
    const QSizeF stat(100, 100);
    for (const char* n :
         {"heartplus", "heartminus", "consplus", "consminus", "intplus", "intminus", "wizplus", "strplus", "strminus",
          "dexplus", "dexminus", "actionplus", "actionminus", "timeplus", "timeminus"})
      QTest::newRow(n) << QString(n) << stat;
    for (const char* n : {"Transgrey", "Transgreen", "Transred"}) QTest::newRow(n) << QString(n) << QSizeF(300, 67);
    QTest::newRow("gear2") << QString("gear2") << QSizeF(64, 64);
    QTest::newRow("Scbt") << QString("Scbt") << QSizeF(50, 50);
    QTest::newRow("ExitBtn") << QString("ExitBtn") << QSizeF(60, 60);
    QTest::newRow("DialogBck") << QString("DialogBck") << QSizeF(680, 280);
    QTest::newRow("OptionBck") << QString("OptionBck") << QSizeF(380, 490);
    QTest::newRow("Persobck") << QString("Persobck") << QSizeF(210, 210);
    QTest::newRow("worldmap") << QString("worldmap") << QSizeF(1000, 1000);
    QTest::newRow("GreenDot") << QString("GreenDot") << QSizeF(100, 100);
    for (const char* n : {"bcard", "turnmarker", "greenl", "bluel", "dotgreen", "dotred", "dotgrey", "RedDot", "logo",
                          "progress", "coin", "VS"})
      QTest::newRow(n) << QString(n) << art::naturalSize(n);
  }

  void drawnAtItsSize() {
    QFETCH(QString, name);
    QFETCH(QSizeF, size);
    QVERIFY(art::hasPicture(name));
    QCOMPARE(art::naturalSize(name), size);
    const QPixmap pm = art::picture(name);
    QCOMPARE(QSizeF(pm.size()), size);
    QVERIFY(hasInk(pm));
  }

  // Boxes and panels are drawn at the size asked, not stretched from a small picture.
  void stretchedToTheAskedSize() {
    const QPixmap box = art::picture("OptionBck", QSizeF(380, 610));
    QCOMPARE(box.size(), QSize(380, 610));
    // The corner keeps its border width: the gold edge stays near the outside.
    const QImage img = box.toImage();
    QVERIFY(qAlpha(img.pixel(190, 6)) > 0);
    QVERIFY(qAlpha(img.pixel(190, 603)) > 0);
    const QPixmap unknown = art::picture("no such picture", QSizeF(40, 30));
    QCOMPARE(unknown.size(), QSize(40, 30));
    QVERIFY(!art::hasPicture("no such picture"));
  }

  // The portrait frame leaves its middle open for the picture at (5, 10).
  void portraitFrameIsOpen() {
    const QImage f = art::picture("Persobck").toImage();
    QCOMPARE(qAlpha(f.pixel(105, 120)), 0);
    QCOMPARE(qAlpha(f.pixel(40, 180)), 0);
    QVERIFY(qAlpha(f.pixel(2, 105)) > 0);
    QVERIFY(qAlpha(f.pixel(105, 15)) > 0);  // the band under the name
  }

  // The stacks a card shows in each colour state: red and green go over the grey of a new card.
  void overlaysDifferInGreyscale() {
    const QList<QPair<QString, QImage>> all = {{"uncoloured", grey({})},
                                               {"grey", grey({"Transgrey"})},
                                               {"red", grey({"Transgrey", "Transred"})},
                                               {"green", grey({"Transgrey", "Transgreen"})},
                                               {"green over red", grey({"Transgrey", "Transred", "Transgreen"})}};
    for (int i = 0; i < all.size(); ++i)
      for (int j = i + 1; j < all.size(); ++j) {
        if (all[i].first.startsWith("green") && all[j].first.startsWith("green")) continue;
        const double d = meanDifference(all[i].second, all[j].second);
        QVERIFY2(d > 8, qPrintable(QString("%1 vs %2: %3").arg(all[i].first, all[j].first).arg(d)));
      }
    // Not only a shade: each coloured state carries a pattern or a mark.
    for (const auto& [name, img] : all.mid(1)) QVERIFY2(texture(img) > texture(all[0].second) + 2, qPrintable(name));
  }

  // Plus and minus of a stat differ (the arrow), and two stats differ (the glyph).
  void statPicturesAreTellable() {
    auto img = [](const char* n) { return art::picture(n).toImage().convertToFormat(QImage::Format_Grayscale8); };
    QVERIFY(meanDifference(img("strplus"), img("strminus")) > 1);
    QVERIFY(meanDifference(img("heartplus"), img("heartminus")) > 1);
    const char* plus[] = {"heartplus", "consplus", "intplus",    "wizplus",
                          "strplus",   "dexplus",  "actionplus", "timeplus"};
    for (int i = 0; i < 8; ++i)
      for (int j = i + 1; j < 8; ++j)
        QVERIFY2(meanDifference(img(plus[i]), img(plus[j])) > 2, qPrintable(QString(plus[i]) + " " + plus[j]));
  }

  void serifFace() {
    QVERIFY(!art::copperFamily().isEmpty());
    const QFont f = art::copper(30, true);
    QCOMPARE(f.pixelSize(), 30);
    QVERIFY(f.bold());
  }
};

QTEST_MAIN(ArtPictures)
#include "art_pictures.moc"
