#include "PictureLoader.h"

#include "Files.h"
#include "Http.h"

#include <QImage>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

void deliver(const QByteArray& bytes, const PictureLoader::Loaded& loaded, const PictureLoader::Failed& failed) {
  QPixmap pixmap;
  if (PictureLoader::decode(bytes, pixmap)) {
    if (loaded) loaded(pixmap);
  } else if (failed) {
    failed();
  }
}

}  // namespace

bool PictureLoader::decode(const QByteArray& bytes, QPixmap& out) {
  if (bytes.isEmpty()) return false;
  const QImage image = QImage::fromData(bytes);
  if (image.isNull()) return false;
  out = QPixmap::fromImage(image);
  return !out.isNull();
}

void PictureLoader::load(const QString& address, Loaded loaded, Failed failed) {
  if (!address.startsWith("http")) {
    const QString path = address.startsWith("file:") ? QUrl(address).toLocalFile() : address;
    loadFile(path, std::move(loaded), std::move(failed));
    return;
  }
  HttpRequest request;
  request.url = QUrl(address);
  // The body is what counts: an error page does not decode and so fails.
  Http::send(
      request, [loaded, failed](const HttpReply& reply) { deliver(reply.body, loaded, failed); },
      [failed](const QString&) {
        if (failed) failed();
      });
}

void PictureLoader::loadFile(const QString& path, Loaded loaded, Failed failed) {
  // Read now, report later: callers never see their callback run inside load().
  bool ok = false;
  QByteArray bytes = Files::read(path, &ok);
  if (!ok) bytes.clear();
  QTimer::singleShot(0, [bytes, loaded, failed] { deliver(bytes, loaded, failed); });
}

}  // namespace platform
