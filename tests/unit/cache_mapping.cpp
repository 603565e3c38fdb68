// Address-to-file mapping and the cache's working directory.
#include "cache/LocalCacheSettings.h"
#include "platform/Files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using cache::LocalCacheSettings;

// Checks how LocalCacheSettings chooses, creates or refuses its working directory, and how it
// turns a web address into a file path below it. Qt Test runs each table-driven slot once per row
// of the matching _data function. The paths on disk all lie in one temporary directory that lives
// as long as the object, so the tests stay apart by using different names beneath it. The markers
// that encode checks alone come back in the paths that cachePath expects, so changing one means
// changing both tables.
class CacheMapping : public QObject {
  Q_OBJECT
  QTemporaryDir tmp;

 private slots:
  void workingDirectoryDefaultsToPrivateStorage() {
    platform::Files::setPrivateDirectory(tmp.filePath("private"));
    // No directory is set on this object, so the answer can only be the default. Nothing in the
    // test makes the directory either, so the calls under test must have created it.
    QCOMPARE(LocalCacheSettings().workingDirectory(), tmp.filePath("private"));
    QVERIFY(QFileInfo(tmp.filePath("private")).isDir());
  }

  void settingAMissingDirectoryCreatesIt() {
    // Neither a nor a/b exists yet, so the call has to create the whole chain of parents.
    const QString dir = tmp.filePath("a/b/cache");
    LocalCacheSettings settings;
    settings.setWorkingDirectory(dir);
    QVERIFY(QFileInfo(dir).isDir());
    QCOMPARE(settings.workingDirectory(), dir);
  }

  void settingAPathHoldingAFileFails() {
    const QString file = tmp.filePath("plain-file");
    QVERIFY(platform::Files::write(file, "x"));
    LocalCacheSettings settings;
    // A usable directory is set first, so that the check after the failure can tell a refused
    // change from a lost setting.
    settings.setWorkingDirectory(tmp.filePath("before"));
    try {
      settings.setWorkingDirectory(file);
      QFAIL("no error raised");
    } catch (const std::runtime_error& e) {
      // The whole text is compared, path and spacing included, so any rewording of the message has
      // to be made here too.
      QCOMPARE(QString::fromUtf8(e.what()), "Cannot create directory." + file + " is already exists.");
    }
    // The earlier directory stays in use and the file is untouched.
    QCOMPARE(settings.workingDirectory(), tmp.filePath("before"));
    QCOMPARE(platform::Files::read(file), QByteArray("x"));
  }

  void encode_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("encoded");
    // The colon after http is followed by a slash and stays, while the one before 8080 is followed
    // by a digit and becomes __colon__.
    QTest::newRow("query and port") << "http://h:8080/a.jpg?17"
                                    << "http://h__colon__8080/a.jpg__hatena__17";
    QTest::newRow("every question mark") << "http://h/a?b?c"
                                         << "http://h/a__hatena__b__hatena__c";
    QTest::newRow("colon without digits stays") << "https://h/a:b"
                                                << "https://h/a:b";
    // Digits right after the colon are enough: 345 is followed by a letter and its colon is still
    // replaced.
    QTest::newRow("every colon with digits") << "http://h/t:12:345x"
                                             << "http://h/t__colon__12__colon__345x";
    QTest::newRow("ampersand and equals stay") << "http://h/l/?full=1&lg=en&17"
                                               << "http://h/l/__hatena__full=1&lg=en&17";
  }
  void encode() {
    QFETCH(QString, url);
    QFETCH(QString, encoded);
    QCOMPARE(LocalCacheSettings::encode(url), encoded);
  }

  void cachePath_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("relative");  // empty: not cached
    QTest::newRow("card picture") << "http://web.example/image/itemmin/5.jpg?17"
                                  << "web.example/image/itemmin/5.jpg__hatena__17";
    // The slash before the question mark doesn't make this a directory: the marker follows it, so
    // the last segment is a file name, unlike in the trailing slash row.
    QTest::newRow("catalogue on a port") << "http://api.example:8081/V1/items/list/?full=1&lg=en&17"
                                         << "api.example__colon__8081/V1/items/list/__hatena__full=1&lg=en&17";
    QTest::newRow("loopback with port") << "http://127.0.0.1:8080/image/avatar/3.jpg"
                                        << "127.0.0.1__colon__8080/image/avatar/3.jpg";
    QTest::newRow("https") << "https://h/p.jpg"
                           << "h/p.jpg";
    // Decoded, this would be "a b.c.jpg", which is no dot segment, so it is accepted. The file
    // name keeps the escapes as they were written.
    QTest::newRow("encoded letters are a plain name") << "http://h/a%20b%2ec.jpg"
                                                      << "h/a%20b%2ec.jpg";
    QTest::newRow("dots inside a name") << "http://h/a..b/c.jpg"
                                        << "h/a..b/c.jpg";
    // The question mark is no separator: with its marker the segment reads ..__hatena__x, an
    // ordinary name rather than a parent.
    QTest::newRow("dot-dot behind the query mark") << "http://h/..?x"
                                                   << "h/..__hatena__x";

    // The rows from here on must give no path: first addresses without a usable http or https
    // part, then those with a segment that is empty, a dot name or holds a forbidden character.
    QTest::newRow("local file") << "/data/pic.jpg"
                                << "";
    QTest::newRow("other scheme") << "ftp://h/x.jpg"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("http without ://") << "httpish/x"
                                      << "";
    QTest::newRow("nothing after ://") << "http://"
                                       << "";
    QTest::newRow("parent segment") << "http://h/../../etc/passwd"
                                    << "";
    QTest::newRow("parent as host") << "http://../x"
                                    << "";
    // The check can't stop at the question mark, because the slashes behind it would still split
    // the path and climb out of the directory.
    QTest::newRow("parent after the query") << "http://h/x?/../../../y"
                                            << "";
    QTest::newRow("current segment") << "http://h/a/./b"
                                     << "";
    QTest::newRow("empty segment") << "http://h/a//b"
                                   << "";
    QTest::newRow("trailing slash") << "http://h/dir/"
                                    << "";
    // The third slash leaves the host empty, and what follows the scheme would read as an absolute
    // path.
    QTest::newRow("leading slash") << "http:///etc/passwd"
                                   << "";
    // Split at slashes alone, this is one harmless-looking name, but Windows also separates
    // directories at a backslash.
    QTest::newRow("backslash") << "http://h/a\\..\\..\\b"
                               << "";
    QTest::newRow("encoded parent") << "http://h/%2e%2e/x"
                                    << "";
    QTest::newRow("encoded parent, capitals") << "http://h/%2E%2E/x"
                                              << "";
    QTest::newRow("half-encoded parent") << "http://h/.%2e/x"
                                         << "";
    QTest::newRow("encoded slash") << "http://h/a%2f..%2fb"
                                   << "";
    QTest::newRow("encoded backslash") << "http://h/a%5cb"
                                       << "";
    QTest::newRow("encoded nul") << "http://h/a%00b"
                                 << "";
    QTest::newRow("control character") << "http://h/a\nb"
                                       << "";
  }
  void cachePath() {
    QFETCH(QString, url);
    QFETCH(QString, relative);
    const QString root = tmp.filePath("root");
    LocalCacheSettings settings;
    settings.setWorkingDirectory(root);
    const std::optional<QString> path = settings.cachePath(url);
    if (relative.isEmpty()) {
      // Should a path come back after all, value_or puts it into the failure message.
      QVERIFY2(!path, qPrintable(path.value_or(QString())));
      return;
    }
    QVERIFY(path);
    QCOMPARE(*path, root + "/" + relative);
    // The static form gets the directory with its closing slash and must still agree with the
    // member, which was given it without one.
    QCOMPARE(LocalCacheSettings::cachePath(url, root + "/"), path);
  }
};

QTEST_GUILESS_MAIN(CacheMapping)
#include "cache_mapping.moc"
