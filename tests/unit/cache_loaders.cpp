// The cache-aware loaders against a local web server: what is downloaded, what is
// stored, and what a later load reads without traffic.
#include "MiniHttpServer.h"
#include "cache/LocalCacheLoader.h"
#include "cache/LocalCacheSettings.h"
#include "cache/LocalCacheURLLoader.h"
#include "cache/NetClassFactory.h"
#include "cache/PlainLoaders.h"
#include "platform/Files.h"
#include "platform/PictureLoader.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace cache;

namespace {

// Encodes a one-colour picture in memory. Tests rely on the default 12 by 7 size: when the server
// later offers 30 by 30 at the same address, the size of the decoded pixmap tells which copy was
// read.
QByteArray pictureBytes(const char* format, QSize size = QSize(12, 7)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 90));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

#ifdef Q_OS_UNIX
// Writes past `bytes` fail half-way while it lives, for root too, as a full
// disk or a killed process would leave them.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write returns an error that the code under test can handle.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved_;
    // The hard limit stays as it was, so the destructor can raise the soft limit again without
    // extra privileges.
    small.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler. In the other order, a write between the two
    // calls could still pass the small limit and end the process.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  // False when the system refused the limit. Tests check it first, because without the limit the
  // write would succeed and the scenario would not arise.
  bool active() const { return active_; }

 private:
  struct rlimit saved_ {};
  void (*previous_)(int) = nullptr;
  bool active_ = false;
};
#endif

// What one load reported.
struct Outcome {
  // Counters rather than flags, so a callback that runs twice gives 2 and fails a comparison with
  // 1.
  int loaded = 0;
  int failed = 0;
  QPixmap pixmap;
  QByteArray data;
  bool done() const { return loaded + failed > 0; }
};

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, so each starts with an empty
// directory and a fresh server. The factory outlives them and is pointed at the new directory each
// time.
class CacheLoaders : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> tmp;
  std::unique_ptr<MiniHttpServer> server;
  NetClassFactory factory;
  // Counts loads that reported before load() returned. It is not reset between tests, so one such
  // report also fails the cleanup() of the tests that follow.
  int synchronousReports = 0;

  // A folder inside the temporary directory, so a test can put its own files beside it without
  // filesUnderRoot() listing them.
  QString root() const { return tmp->filePath("cache"); }
  QString url(const QByteArray& target) const { return server->baseUrl() + QString::fromLatin1(target); }
  // Empty when the settings give no cache path for the address.
  QString fileOf(const QString& address) const { return factory.settings().cachePath(address).value_or(""); }

  // Loads through a new picture loader and waits until it has reported and let go.
  Outcome loadPicture(const QString& address, bool remoteFirst = false) {
    // Shared with the callbacks, because after a timeout this function returns while the loader
    // may still be running and may report later.
    auto out = std::make_shared<Outcome>();
    std::weak_ptr<PictureLoaderBase> alive;
    {
      auto loader = factory.createLoader(remoteFirst);
      // The local reference ends with this block, so the loader has to keep itself alive while it
      // works. The weak pointer expires once it lets go, which shows that a finished load leaves
      // no loader behind.
      alive = loader;
      loader->load(
          address,
          [out](const QPixmap& p) {
            ++out->loaded;
            out->pixmap = p;
          },
          [out] { ++out->failed; });
      // Never inside load(): callers rely on it.
      if (out->done()) ++synchronousReports;
    }
    // On failure the macro executes a bare return, which does not compile in a function that
    // returns an Outcome, hence the void lambda. After a timeout the failure is recorded and the
    // outcome so far is still returned. Waiting also runs the event loop that the download needs.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(out->done() && alive.expired(), 10000); }();
    return *out;
  }

  // The counterpart of loadPicture() for data, with the same waiting and ownership. The optional
  // keep function decides whether a body is fit to be stored or read from the store.
  Outcome loadData(const platform::HttpRequest& request, bool remoteFirst = false,
                   std::function<bool(const QByteArray&)> keep = {}) {
    auto out = std::make_shared<Outcome>();
    std::weak_ptr<DataLoaderBase> alive;
    {
      auto loader = factory.createURLLoader(remoteFirst);
      // Set before load(), so it is in place for a stored copy as well as for a reply.
      loader->keep = std::move(keep);
      alive = loader;
      loader->load(
          request,
          [out](const QByteArray& d) {
            ++out->loaded;
            out->data = d;
          },
          [out](const QString&) { ++out->failed; });
      if (out->done()) ++synchronousReports;
    }
    [&] { QTRY_VERIFY_WITH_TIMEOUT(out->done() && alive.expired(), 10000); }();
    return *out;
  }

  static platform::HttpRequest get(const QString& address) {
    platform::HttpRequest r;
    r.url = QUrl(address);
    return r;
  }

  // Hidden files are included so that leftovers under a dotted name count too. The list is also
  // empty when the folder was never created.
  QStringList filesUnderRoot() const {
    QStringList files;
    QDirIterator it(root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
  }

 private slots:
  // Works on its own factories, since the member one already has the cache kinds registered by
  // init().
  void factoryMakesPlainLoadersUntilKindsAreRegistered() {
    NetClassFactory f;
    QVERIFY(std::dynamic_pointer_cast<PlainPictureLoader>(f.createLoader()));
    QVERIFY(std::dynamic_pointer_cast<PlainDataLoader>(f.createURLLoader()));

    QTemporaryDir dir;
    f.settings().setWorkingDirectory(dir.path());
    f.initialize(LoaderKind::LocalCache, URLLoaderKind::LocalCache);
    // Registering the same kinds a second time must change nothing; init() does the same to the
    // shared factory before each test.
    f.initialize(LoaderKind::LocalCache, URLLoaderKind::LocalCache);
    auto picture = std::dynamic_pointer_cast<LocalCacheLoader>(f.createLoader());
    auto data = std::dynamic_pointer_cast<LocalCacheURLLoader>(f.createURLLoader(true));
    QVERIFY(picture && data);
    QVERIFY(!picture->loadRemoteFileFirst() && !picture->remoteFileChecked());
    QVERIFY(data->loadRemoteFileFirst());
    // A loader keeps the working directory it was created with.
    f.settings().setWorkingDirectory(dir.filePath("other"));
    QCOMPARE(picture->workingDirectory(), dir.path());
    // Another client's factory is configured apart.
    NetClassFactory other;
    QVERIFY(std::dynamic_pointer_cast<PlainPictureLoader>(other.createLoader()));
    f.reset();
    QVERIFY(std::dynamic_pointer_cast<PlainPictureLoader>(f.createLoader()));
  }

  // The order matters: root() reads tmp, so the directory must exist before the factory is given
  // its path.
  void init() {
    tmp = std::make_unique<QTemporaryDir>();
    server = std::make_unique<MiniHttpServer>();
    QVERIFY(server->listen());
    factory.settings().setWorkingDirectory(root());
    factory.initialize(LoaderKind::LocalCache, URLLoaderKind::LocalCache);
  }

  // The comparison comes last because a failing QCOMPARE returns at once, and the server and
  // directory should be released even then.
  void cleanup() {
    server.reset();
    tmp.reset();
    QCOMPARE(synchronousReports, 0);
  }

  void firstPictureLoadStoresThenLaterLoadsReadTheDevice() {
    const QByteArray png = pictureBytes("PNG");
    server->serve("/image/itemmin/5.jpg?17", png);
    const QString address = url("/image/itemmin/5.jpg?17");

    const Outcome first = loadPicture(address);
    QCOMPARE(first.loaded, 1);
    QCOMPARE(first.pixmap.size(), QSize(12, 7));
    QCOMPARE(server->requestCount(), 1);
    QCOMPARE(fileOf(address),
             root() + "/127.0.0.1__colon__" + QString::number(server->port()) + "/image/itemmin/5.jpg__hatena__17");
    QCOMPARE(platform::Files::read(fileOf(address)), png);
    QVERIFY(!platform::Files::exists(fileOf(address) + ".tmp"));

    // A changed remote picture at the same address is not fetched again.
    server->serve("/image/itemmin/5.jpg?17", pictureBytes("PNG", QSize(30, 30)));
    const Outcome second = loadPicture(address);
    QCOMPARE(second.loaded, 1);
    // Still 12 by 7 although the server now offers 30 by 30, so the pixels came from the stored
    // file.
    QCOMPARE(second.pixmap.size(), QSize(12, 7));
    QCOMPARE(server->requestCount(), 1);

    // A new release suffix is a new address and a new file; the old one stays.
    server->serve("/image/itemmin/5.jpg?18", pictureBytes("PNG", QSize(30, 30)));
    const Outcome next = loadPicture(url("/image/itemmin/5.jpg?18"));
    QCOMPARE(next.pixmap.size(), QSize(30, 30));
    QCOMPARE(server->requestCount(), 2);
    QVERIFY(platform::Files::exists(fileOf(address)));
  }

  void dataDownloadKeepsTheRequestAndIsServedFromTheDeviceAfter() {
    server->serve("/V1/items/list/?full=1&lg=en&17", R"({"items":[]})");
    platform::HttpRequest request = get(url("/V1/items/list/?full=1&lg=en&17"));
    request.method = "POST";
    // The Host header names another host than the address does. The connection still goes to the
    // local server, which must receive the header unchanged.
    request.headers = {{"Host", "api.example:8081"}, {"Authorization", "Bearer t0k"}};
    request.variables = {{"id", "me"}, {"n", "a b"}};

    const Outcome first = loadData(request);
    QCOMPARE(first.loaded, 1);
    QCOMPARE(first.data, QByteArray(R"({"items":[]})"));
    QCOMPARE(server->requestCount(), 1);
    const MiniHttpServer::Request& sent = server->requests().first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.header("Host"), QByteArray("api.example:8081"));
    QCOMPARE(sent.header("Authorization"), QByteArray("Bearer t0k"));
    // Variables are sent form-style in their given order, with the space in "a b" as %20 and not
    // as a plus sign.
    QCOMPARE(sent.body, QByteArray("id=me&n=a%20b"));
    QVERIFY(fileOf(request.url.toString()).endsWith("/V1/items/list/__hatena__full=1&lg=en&17"));

    const Outcome second = loadData(request);
    QCOMPARE(second.data, first.data);
    // Being a POST does not bypass the cache: the repeated request is answered from the stored
    // file.
    QCOMPARE(server->requestCount(), 1);
  }

  void downloadFailureWithoutCopyFailsOnce_data() {
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("picture");
    QTest::newRow("picture, refused") << true << true;
    QTest::newRow("picture, not found") << false << true;
    QTest::newRow("data, refused") << true << false;
    QTest::newRow("data, not found") << false << false;
  }
  void downloadFailureWithoutCopyFailsOnce() {
    QFETCH(bool, refused);
    QFETCH(bool, picture);
    // On an unused port the connection is refused, so the server counts no request. The other rows
    // reach the server, which has nothing at that address, and count one.
    const QString base = refused ? QStringLiteral("http://127.0.0.1:%1").arg(unusedLoopbackPort()) : server->baseUrl();
    const QString address = base + "/image/itemmin/9.jpg?17";
    const Outcome out = picture ? loadPicture(address) : loadData(get(address));
    QCOMPARE(out.failed, 1);
    QCOMPARE(out.loaded, 0);
    QCOMPARE(server->requestCount(), refused ? 0 : 1);
    // An error page is not kept as the address's copy.
    QVERIFY(filesUnderRoot().isEmpty());
  }

  void downloadFailureFallsBackToTheDeviceCopy_data() {
    QTest::addColumn<bool>("picture");
    QTest::newRow("picture") << true;
    QTest::newRow("data") << false;
  }
  void downloadFailureFallsBackToTheDeviceCopy() {
    QFETCH(bool, picture);
    const QString address = QStringLiteral("http://127.0.0.1:%1/p.png").arg(unusedLoopbackPort());
    const QByteArray copy = picture ? pictureBytes("PNG") : QByteArray("stored copy");
    QVERIFY(platform::Files::write(fileOf(address), copy));
    // Remote first, so the download is tried and fails before the copy is read.
    const Outcome out = picture ? loadPicture(address, true) : loadData(get(address), true);
    QCOMPARE(out.loaded, 1);
    if (picture)
      QCOMPARE(out.pixmap.size(), QSize(12, 7));
    else
      QCOMPARE(out.data, copy);
    // The failed download must leave the stored copy as it was.
    QCOMPARE(platform::Files::read(fileOf(address)), copy);
  }

  void remoteFirstReplacesTheDeviceCopy() {
    const QString address = url("/V1/fresh");
    QVERIFY(platform::Files::write(fileOf(address), "old"));
    server->serve("/V1/fresh", "new");
    // Without remote first the stored copy wins and the server is not asked, even though it has
    // newer content.
    QCOMPARE(loadData(get(address)).data, QByteArray("old"));
    QCOMPARE(server->requestCount(), 0);
    QCOMPARE(loadData(get(address), true).data, QByteArray("new"));
    QCOMPARE(server->requestCount(), 1);
    QCOMPARE(platform::Files::read(fileOf(address)), QByteArray("new"));
    QVERIFY(!platform::Files::exists(fileOf(address) + ".tmp"));
  }

  void failedWriteRestoresThePreviousCopy() {
#ifdef Q_OS_UNIX
    // A file-size limit makes the write fail half-way, for root too, leaving a
    // truncated file that only the backup can repair.
    const QString address = url("/big");
    const QByteArray old = "previous copy";
    QVERIFY(platform::Files::write(fileOf(address), old));
    server->serve("/big", QByteArray(256 * 1024, 'n'));
    Outcome out;
    {
      // The body is 256 KiB and the limit 64 KiB, so storing it fails part-way. The block ends the
      // limit before the files are inspected.
      FileSizeLimit limit(64 * 1024);
      QVERIFY(limit.active());
      out = loadData(get(address), true);
    }

    QCOMPARE(server->requestCount(), 1);
    QCOMPARE(out.loaded, 1);
    // The download itself succeeded but could not be stored, so the caller gets the earlier copy
    // and a normal loaded report.
    QCOMPARE(out.data, old);
    QCOMPARE(platform::Files::read(fileOf(address)), old);
    // Comparing the whole list also shows that neither a temporary file nor a backup remains.
    QCOMPARE(filesUnderRoot(), QStringList{fileOf(address)});
#else
    QSKIP("needs a file-size limit");
#endif
  }

  // A write cut short (here by a file-size limit, as a killed process would
  // leave it) never becomes the address's copy: no part of it stays behind.
  void cutShortWriteLeavesNoCopy() {
#ifdef Q_OS_UNIX
    const QString address = url("/big");
    server->serve("/big", QByteArray(256 * 1024, 'n'));
    Outcome out;
    {
      FileSizeLimit limit(64 * 1024);
      QVERIFY(limit.active());
      out = loadData(get(address));
    }

    // Unlike the case with an earlier copy, there is nothing to fall back on, so the load fails
    // although the whole body arrived.
    QCOMPARE(out.failed, 1);
    QVERIFY(filesUnderRoot().isEmpty());
    // The next load downloads it whole.
    const Outcome next = loadData(get(address));
    QCOMPARE(next.data.size(), 256 * 1024);
    // One request for the failed load and one for this one: the failure left nothing that could
    // pass for a copy.
    QCOMPARE(server->requestCount(), 2);
#else
    QSKIP("needs a file-size limit");
#endif
  }

  // A stored picture that does not decode is deleted and downloaded again,
  // once: a server that sends no picture either gets one request, not a loop.
  void brokenPictureCopyIsFetchedAgain_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("served");
    const QByteArray png = pictureBytes("PNG");
    QTest::newRow("empty file") << QByteArray() << png;
    QTest::newRow("cut short") << png.left(png.size() / 2) << png;
    QTest::newRow("not a picture") << QByteArray("<html>") << pictureBytes("JPG");
    // Twenty bytes of a PNG hold the 8-byte signature, the header chunk's length and type, and the
    // width, so the data ends before the height.
    QTest::newRow("served broken too") << png.left(20) << QByteArray("<html>");
  }
  void brokenPictureCopyIsFetchedAgain() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, served);
    const QString address = url("/image/itemmin/4.jpg?17");
    QVERIFY(platform::Files::write(fileOf(address), stored));
    server->serve("/image/itemmin/4.jpg?17", served);
    QPixmap decoded;
    // The expected result comes from the decoder itself, so the table needs no column for it.
    const bool servedDecodes = platform::PictureLoader::decode(served, decoded);
    const Outcome out = loadPicture(address);
    QCOMPARE(out.loaded, servedDecodes ? 1 : 0);
    QCOMPARE(out.failed, servedDecodes ? 0 : 1);
    QCOMPARE(server->requestCount(), 1);
    // In the last row the file is gone: the broken copy was deleted and the broken reply was not
    // stored in its place.
    QCOMPARE(platform::Files::exists(fileOf(address)), servedDecodes);
    if (servedDecodes) QCOMPARE(platform::Files::read(fileOf(address)), served);
  }

  // A reply the caller cannot read is handed over but not kept, and a stored
  // copy it cannot read is replaced from the server.
  void replyThatFailsKeepIsNeverStored() {
    const auto readable = [](const QByteArray& body) { return body.startsWith("{"); };
    const QString address = url("/V1/items/list/?full=1&lg=en&17");
    server->serve("/V1/items/list/?full=1&lg=en&17", "");
    // An empty body fails the check, yet it is reported as loaded; the check governs storing, not
    // delivery.
    QCOMPARE(loadData(get(address), false, readable).loaded, 1);
    QVERIFY(filesUnderRoot().isEmpty());
    server->serve("/V1/items/list/?full=1&lg=en&17", "{\"items\":[]}");
    QCOMPARE(loadData(get(address), false, readable).data, QByteArray("{\"items\":[]}"));
    // The rejected reply left no copy, so this load had to ask the server again. Its body passes
    // and is stored, and the next load adds no request.
    QCOMPARE(server->requestCount(), 2);
    QCOMPARE(loadData(get(address), false, readable).data, QByteArray("{\"items\":[]}"));
    QCOMPARE(server->requestCount(), 2);

    QVERIFY(platform::Files::write(fileOf(address), "<html>"));
    QCOMPARE(loadData(get(address), false, readable).data, QByteArray("{\"items\":[]}"));
    // The planted copy fails the check, which costs one more request, and the good reply then
    // overwrites it.
    QCOMPARE(server->requestCount(), 3);
    QCOMPARE(platform::Files::read(fileOf(address)), QByteArray("{\"items\":[]}"));
  }

  void failedWriteWithoutCopyFails() {
    const QString address = url("/blocked.png");
    server->serve("/blocked.png", pictureBytes("PNG"));
    // A directory where the file should go: the write cannot succeed.
    QVERIFY(platform::Files::makePath(fileOf(address)));
    const Outcome out = loadPicture(address);
    QCOMPARE(out.failed, 1);
    QCOMPARE(server->requestCount(), 1);
    // The obstacle is left in place; a failed store must not remove a directory.
    QVERIFY(platform::Files::isDirectory(fileOf(address)));
  }

  void picturesDecodeOrFail_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("jpeg") << pictureBytes("JPG") << true;
    QTest::newRow("png") << pictureBytes("PNG") << true;
    QTest::newRow("garbage") << QByteArray("<html>no picture</html>") << false;
    QTest::newRow("truncated png") << pictureBytes("PNG").left(20) << false;
  }
  void picturesDecodeOrFail() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    // The address ends in .jpg for the PNG rows too, so decoding has to go by the content and not
    // by the extension.
    server->serve("/x.jpg", bytes);
    const Outcome remote = loadPicture(url("/x.jpg"));
    QCOMPARE(remote.loaded, decodes ? 1 : 0);
    QCOMPARE(remote.failed, decodes ? 0 : 1);
    if (decodes) QCOMPARE(remote.pixmap.size(), QSize(12, 7));
    // A picture is kept; what does not decode is not. A local file decodes the same way.
    QCOMPARE(platform::Files::exists(fileOf(url("/x.jpg"))), decodes);
    if (decodes) QCOMPARE(platform::Files::read(fileOf(url("/x.jpg"))), bytes);
    // A plain path is accepted as an address as well. The request count below stays at 1, because
    // reading it involves no server.
    const QString local = tmp->filePath("local.bin");
    QVERIFY(platform::Files::write(local, bytes));
    const Outcome file = loadPicture(local);
    QCOMPARE(file.loaded, decodes ? 1 : 0);
    QCOMPARE(server->requestCount(), 1);
  }

  void unsafeAddressIsDownloadedButNeverStored() {
    server->serve("/a//b.png", pictureBytes("PNG"));
    const QString address = url("/a//b.png");
    // The double slash gives the address no cache path, so there is nowhere to store the reply,
    // and both loads below go to the server.
    QVERIFY(!factory.settings().cachePath(address));
    QCOMPARE(loadPicture(address).loaded, 1);
    QCOMPARE(loadPicture(address).loaded, 1);
    QCOMPARE(server->requestCount(), 2);
    QVERIFY(filesUnderRoot().isEmpty());
  }
};

// This main also creates the application object, which QPixmap and the event loop depend on.
QTEST_MAIN(CacheLoaders)
#include "cache_loaders.moc"
