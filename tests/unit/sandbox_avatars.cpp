// The avatar gallery's pictures and the choice of one: every avatar is a JPEG of its
// own, and the character's picture shows the avatar chosen.
#include "SandboxHarness.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtTest>

using Json = nlohmann::ordered_json;

namespace {

// Returns a null image when the bytes are no readable picture. The format is taken from the
// content, not from the path's ending, and is asked for before the read, while the buffer still
// stands at the picture's start.
QImage decode(const QByteArray& bytes, QByteArray* format = nullptr) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (format) *format = reader.format();
  return reader.read();
}

// Mean difference per channel (0..255) of two pictures brought to one small size.
double difference(const QImage& a, const QImage& b) {
  // Shrinking both to 24 by 24 averages out fine detail and JPEG noise and lets pictures of
  // different sizes be compared.
  const QSize size(24, 24);
  const QImage x =
      a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
  const QImage y =
      b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int j = 0; j < size.height(); ++j)
    for (int i = 0; i < size.width(); ++i) {
      const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  // Black against white gives 765 for each of the 576 pixels, and 440640 / 1728 = 255, the largest
  // possible result.
  return sum / (3.0 * size.width() * size.height());
}

}  // namespace

// The server, the account and the decoded avatars are made once and shared by the tests. The
// character's avatar therefore carries over from row to row, and each row that depends on it sets
// it first.
class SandboxAvatarsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SandboxHarness> sandbox;
  QString token;
  std::vector<QImage> avatars;  // index n - 1

  // Asks the server each time, so the tests see the stored choice; a missing path gives an empty
  // string.
  QString pimg() {
    return QString::fromStdString(sandbox->api("GET", "/V1/persos/?id=me", token).json.value("pimg", ""));
  }

 private slots:
  void initTestCase() {
    sandbox = std::make_unique<SandboxHarness>();
    QVERIFY(sandbox->started());
    QVERIFY(sandbox->server().createAccount("261223SOMEONE001", "Someone") > 0);  // a player before this one
    QVERIFY(sandbox->signUp("uuid=261223GALLERY001&pseudo=Chooser&sex=1&race=2&align=1&lang=en")["errors"].is_null());
    token = sandbox->token("261223GALLERY001");
    QVERIFY(!token.isEmpty());
    // Avatars are numbered from 1 and stored in that order, so number n lands at index n - 1. A
    // failure here makes Qt skip the tests that rely on the full list.
    for (int n = 1; n <= 39; ++n) {
      const ApiReply reply = sandbox->web(QString("/image/avatar/%1.jpg").arg(n));
      QByteArray format;
      avatars.push_back(decode(reply.body, &format));
      QCOMPARE(reply.status, 200);
      QCOMPARE(format, QByteArray("jpeg"));
      // At the gallery's scale of 1.3 it fills the 300 px frame.
      QCOMPARE(avatars.back().size(), QSize(230, 230));
    }
  }
  void cleanupTestCase() { sandbox.reset(); }

  // No two avatars look alike, even seen small.
  void everyAvatarIsAFaceOfItsOwn() {
    // Starts at the largest possible difference and keeps the closest of the 741 pairs, so a
    // failure names the two avatars that are most alike.
    double closest = 255;
    QString pair;
    for (int a = 0; a < 39; ++a)
      for (int b = a + 1; b < 39; ++b)
        if (const double d = difference(avatars[a], avatars[b]); d < closest) {
          closest = d;
          pair = QString("%1 and %2").arg(a + 1).arg(b + 1);
        }
    QVERIFY2(closest > 10, qPrintable(QString("avatars %1 differ by %2 only").arg(pair).arg(closest)));
    QCOMPARE(sandbox->web("/image/avatar/40.jpg").status, 404);
    QCOMPARE(sandbox->web("/image/avatar/0.jpg").status, 404);
  }

  // The choice becomes the character's picture path, and the portrait there is that face.
  void theChosenAvatarBecomesThePortrait_data() {
    QTest::addColumn<int>("avatar");
    QTest::newRow("first") << 1;
    QTest::newRow("a dwarf") << 19;
    QTest::newRow("last") << 39;
  }
  void theChosenAvatarBecomesThePortrait() {
    QFETCH(int, avatar);
    const ApiReply put = sandbox->api("PUT", "/V1/persos/", token, "id=me&avatar=" + QByteArray::number(avatar));
    QVERIFY(put.json.is_object() && !put.json.contains("error"));
    const QString path = pimg();
    QCOMPARE(path, QString("/image/portrait/%1.jpg").arg(avatar));
    const QImage portrait = decode(sandbox->web(path).body);
    QVERIFY(!portrait.isNull());
    // The portrait need not match its avatar exactly, so no threshold is used: the chosen face
    // must simply be closer than the other 38.
    int nearest = 0;
    double best = 255;
    for (int n = 1; n <= 39; ++n)
      if (const double d = difference(portrait, avatars[n - 1]); d < best) best = d, nearest = n;
    QCOMPARE(nearest, avatar);
  }

  // A refused choice keeps the picture the character had.
  void refusedChoicesChangeNothing_data() {
    QTest::addColumn<QByteArray>("form");
    QTest::newRow("avatar 0") << QByteArray("id=me&avatar=0");
    QTest::newRow("avatar 40") << QByteArray("id=me&avatar=40");
    QTest::newRow("negative") << QByteArray("id=me&avatar=-3");
    QTest::newRow("not a number") << QByteArray("id=me&avatar=seven");
    QTest::newRow("not whole") << QByteArray("id=me&avatar=2.5");
    // This number exceeds even an unsigned 64-bit integer, so it must not wrap round to a valid
    // avatar.
    QTest::newRow("huge") << QByteArray("id=me&avatar=99999999999999999999");
    QTest::newRow("missing") << QByteArray("id=me");
    QTest::newRow("another player") << QByteArray("id=1&avatar=5");
    QTest::newRow("nobody named") << QByteArray("avatar=5");
  }
  void refusedChoicesChangeNothing() {
    QFETCH(QByteArray, form);
    // Avatar 12 appears in none of the refused forms, so a picture that changed cannot pass for
    // one that was kept.
    QVERIFY(!sandbox->api("PUT", "/V1/persos/", token, "id=me&avatar=12").json.contains("error"));
    const ApiReply reply = sandbox->api("PUT", "/V1/persos/", token, form);
    QVERIFY2(reply.json.is_object() && reply.json["error"].is_string(), reply.body.constData());
    QCOMPARE(pimg(), QString("/image/portrait/12.jpg"));
  }
};

// QImage and its reader need no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(SandboxAvatarsTest)
#include "sandbox_avatars.moc"
