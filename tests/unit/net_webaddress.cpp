// Picture paths from replies joined to the web host never name another host.
#include "net/WebAddress.h"
#include "ui/Perso.h"

#include <QTest>
#include <QUrl>

// Runs the same rows through net::webAddress and ui::Perso::pictureAddress, which must agree; an
// empty address means the path was refused.
class NetWebAddress : public QObject {
  Q_OBJECT
 private slots:
  void staysOnTheWebHost_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    QTest::newRow("picture") << "/image/portrait/3.jpg"
                             << "http://127.0.0.1:8080/image/portrait/3.jpg";
    // Appended after host and port this is still a path, though resolved as a relative link it
    // would name a host.
    QTest::newRow("double slash stays a path") << "//elsewhere/x.jpg"
                                               << "http://127.0.0.1:8080//elsewhere/x.jpg";
    // Joined directly, the web host would become user info before the "@" and elsewhere.example
    // the host.
    QTest::newRow("user info") << "@elsewhere.example/x.jpg"
                               << "";
    QTest::newRow("port and host") << ".elsewhere.example/x.jpg"
                                   << "";
    QTest::newRow("bare name") << "x.jpg"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
  }
  void staysOnTheWebHost() {
    QFETCH(QString, path);
    QFETCH(QString, address);
    QCOMPARE(net::webAddress("127.0.0.1:8080", path), address);
    QCOMPARE(ui::Perso::pictureAddress("127.0.0.1:8080", path), address);
    // Asks a URL parser which host the joined text really names.
    if (!address.isEmpty()) QCOMPARE(QUrl(address).host(), QString("127.0.0.1"));
  }
};

QTEST_MAIN(NetWebAddress)
#include "net_webaddress.moc"
