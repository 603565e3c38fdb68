// The web host's picture cache keeps to its budget of bytes, however many
// distinct pictures are asked for, and lets the least recently used go first.
#include "web/PictureCache.h"

#include <QtTest>

using sandbox::HttpReply;
using sandbox::PictureCache;

// Checks which pictures a cache keeps when its budget runs out. The first test replays short lists
// of operations on a budget of 1000 bytes, checks the total after each step, then asks for every
// name seen to learn which survived. The second floods a cache of default size with distinct
// names.
class PictureCacheTest : public QObject {
  Q_OBJECT

 private slots:
  // Operations: "+name:bytes" keeps a picture of that many bytes, "?name" asks for one.
  void keepsToItsBudget_data() {
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("all fit") << QStringList{"+a:300", "+b:300", "+c:300"} << QStringList{"a", "b", "c"};
    QTest::newRow("the oldest goes") << QStringList{"+a:400", "+b:400", "+c:400"} << QStringList{"b", "c"};
    // Asking for a makes b the least recently used, so b goes when c needs room.
    QTest::newRow("one asked for stays") << QStringList{"+a:400", "+b:400", "?a", "+c:400"} << QStringList{"a", "c"};
    // 900 leaves room for 100, so all three pictures of 300 must go.
    QTest::newRow("as many go as needed") << QStringList{"+a:300", "+b:300", "+c:300", "+d:900"} << QStringList{"d"};
    QTest::newRow("larger than the budget: not kept, nothing lost")
        << QStringList{"+a:300", "+b:300", "+huge:1200"} << QStringList{"a", "b"};
    // Counted three times, a would come to 1200 and be dropped.
    QTest::newRow("kept again under the same name counts once")
        << QStringList{"+a:400", "+a:400", "+a:400", "+b:400"} << QStringList{"a", "b"};
  }

  void keepsToItsBudget() {
    QFETCH(QStringList, operations);
    QFETCH(QStringList, kept);
    PictureCache cache(1000);
    QStringList names;
    for (const QString& op : operations) {
      const QString name = op.mid(1).section(':', 0, 0);
      // The body is shortened by two bytes per character of the name, so "+a:300" stores 298 bytes
      // of picture plus 2 for the name.
      if (op.startsWith('+'))
        cache.insert(name, HttpReply{200, "image/jpeg", QByteArray(op.section(':', 1).toInt() - name.size() * 2, 'x')});
      else
        cache.find(name);
      // Names are kept in order of first appearance, the order the expected lists follow.
      if (!names.contains(name)) names << name;
      QVERIFY(cache.bytes() <= 1000);
    }
    QStringList found;
    for (const QString& name : names)
      if (cache.find(name)) found << name;
    QCOMPARE(found, kept);
  }

  void distinctNamesWithoutEndStayWithinTheBudget() {
    PictureCache cache;
    const QByteArray picture(20 * 1024, 'j');
    for (int i = 0; i < 6000; ++i) cache.insert(QString("/image/trans/large.card%1.jpg").arg(i), {200, "", picture});
    QVERIFY(cache.bytes() <= PictureCache::kDefaultBudget);
    // The lower bound catches a cache that drops far more than it needs to, which the upper bound
    // alone would let through.
    QVERIFY(cache.bytes() > PictureCache::kDefaultBudget - 2 * picture.size());
    QVERIFY(cache.find("/image/trans/large.card5999.jpg"));
    QVERIFY(!cache.find("/image/trans/large.card0.jpg"));
  }
};

QTEST_GUILESS_MAIN(PictureCacheTest)
#include "sandbox_picture_cache.moc"
