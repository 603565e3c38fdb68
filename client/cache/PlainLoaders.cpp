/*
 * Passes each load straight to the platform, wrapping the caller's callbacks in lambdas that hold
 * the loader through shared_from_this(), so that it outlives a caller that drops it; an empty
 * callback is skipped.
 */
#include "PlainLoaders.h"

#include "platform/PictureLoader.h"

namespace cache {

void PlainPictureLoader::load(const QString& url, Loaded loaded, Failed failed) {
  auto self = shared_from_this();
  platform::PictureLoader::load(
      url,
      [self, loaded](const QPixmap& pixmap) {
        if (loaded) loaded(pixmap);
      },
      [self, failed] {
        if (failed) failed();
      });
}

void PlainDataLoader::load(const platform::HttpRequest& request, Loaded loaded, Failed failed) {
  auto self = shared_from_this();
  platform::Http::send(
      request,
      [self, loaded](const platform::HttpReply& reply) {
        if (loaded) loaded(reply.body);
      },
      [self, failed](const QString& reason) {
        if (failed) failed(reason);
      });
}

}  // namespace cache
