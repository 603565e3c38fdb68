/*
 * Answers a web request by matching its decoded path, and its method where that matters, and falls
 * through to a 404 when nothing fits. Session requests get a fresh random id and sign-ups go to
 * the form, both answered as JSON. Pictures are looked up in the cache first; on a miss the folder
 * name picks the drawing, which is encoded, stored and returned.
 */
#include "WebHost.h"

#include "CardArt.h"
#include "PortraitArt.h"
#include "catalogue/Avatars.h"
#include "TransactionArt.h"
#include "db/CharacterStore.h"
#include "db/PlayerFactory.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

HttpReply json(const nlohmann::ordered_json& body) {
  return HttpReply{200, "application/json; charset=utf-8", QByteArray::fromStdString(body.dump())};
}

HttpReply notFound() { return HttpReply{404, "text/plain; charset=utf-8", "not found"}; }

// The result has two digits per byte, so 16 bytes give 32 characters.
QString randomHex(int bytes) {
  QByteArray raw(bytes, '\0');
  QRandomGenerator::system()->generate(raw.begin(), raw.end());
  return QString::fromLatin1(raw.toHex());
}

// "12.jpg" -> 12; anything else -> 0.
int numberBefore(const QString& file, const QString& extension) {
  if (!file.endsWith(extension)) return 0;
  bool ok = false;
  const int n = file.chopped(extension.size()).toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

HttpReply WebHost::handle(const HttpRequest& request) {
  const QString path = request.url().path(QUrl::FullyDecoded);
  const QString method = methodName(request);
  if (path == "/welcome/getinfos") return json({{"sessionid", randomHex(16).toStdString()}});
  if (path == "/signup/appprocess" && method == "POST") return signUp(request);
  if (path.startsWith("/image/") && (method == "GET" || method == "HEAD"))
    return picture(path, request.url().hasQuery());
  return notFound();
}

// errors null is success; any text is shown to the player as it stands.
HttpReply WebHost::signUp(const HttpRequest& request) {
  const std::optional<QString> refusal = signUpForm_.submit(request.body);
  return json({{"errors", refusal ? nlohmann::ordered_json(refusal->toStdString()) : nlohmann::ordered_json()}});
}

HttpReply WebHost::picture(const QString& path, bool withSuffix) {
  // Only the fight board asks for a portrait with the release suffix; it gets its own drawing.
  const bool boardPortrait = withSuffix && path.startsWith("/image/portrait/");
  // With a query, "/image/portrait/3.jpg" is stored under "/image/portrait/3.jpg?board", so the
  // two drawings never share an entry. In other folders the query makes no difference to the key.
  const QString key = boardPortrait ? path + "?board" : path;
  if (const auto cached = pictures_.find(key)) return *cached;
  const QString folder = path.section('/', 2, 2);
  // Takes the whole rest of the path: "/image/trans/a/b.png" gives "a/b.png".
  const QString file = path.section('/', 3);
  QImage image;
  const char* format = "JPG";
  if (folder == "itemmin" || folder == "item") {
    const CatalogueItem* item = findItem(numberBefore(file, ".jpg"));
    if (!item) return notFound();
    image = folder == "item" ? art::largeCard(*item) : art::smallCard(*item);
  } else if (folder == "portrait" || folder == "avatar") {
    const int n = numberBefore(file, ".jpg");
    // Both ends need the check, since "-3.jpg" parses to -3 and an unreadable name to 0.
    if (n < 1 || n > kAvatarCount) return notFound();
    image = folder == "avatar" ? art::avatar(n) : boardPortrait ? art::boardPortrait(n) : art::portrait(n);
  } else if (folder == "trans" && !file.isEmpty() && file.size() <= 200) {
    image = art::transactionPicture(file);
    if (file.endsWith(".png")) format = "PNG";
  } else {
    return notFound();
  }
  HttpReply reply{200, QByteArray(format) == "PNG" ? "image/png" : "image/jpeg", encode(image, format)};
  // Refused names have returned by now, so 404 replies never fill the cache.
  pictures_.insert(key, reply);
  return reply;
}

QByteArray WebHost::encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // 90 sets the JPEG quality; PNG stays lossless whatever the value.
  image.save(&buffer, format, 90);
  return bytes;
}

}  // namespace sandbox
