#include "WebHost.h"

#include "CardArt.h"
#include "PortraitArt.h"
#include "db/CharacterStore.h"
#include "db/PlayerFactory.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

constexpr qsizetype kMaxForm = 64 * 1024;

HttpReply json(const nlohmann::ordered_json& body) {
  return HttpReply{200, "application/json; charset=utf-8", QByteArray::fromStdString(body.dump())};
}

HttpReply notFound() { return HttpReply{404, "text/plain; charset=utf-8", "not found"}; }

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

HttpReply WebHost::signUp(const HttpRequest& request) {
  if (request.body.size() > kMaxForm) return json({{"errors", "Request too large."}});
  QByteArray body = request.body;
  body.replace('+', "%20");
  const QUrlQuery form(QString::fromUtf8(body));
  auto field = [&form](const char* name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
  const bool fr = field("lang") == "fr";
  const QString identity = field("uuid");
  const QString pseudo = field("pseudo").trimmed();
  static const QRegularExpression allowed("^[\\w \\-']{2,12}$", QRegularExpression::UseUnicodePropertiesOption);

  if (identity.isEmpty() || identity.size() > 64)
    return json({{"errors", fr ? "Appareil inconnu." : "Unknown device."}});
  if (!allowed.match(pseudo).hasMatch())
    return json({{"errors", fr ? "Choisissez un nom de 2 à 12 lettres ou chiffres."
                               : "Choose a name of 2 to 12 letters or digits."}});
  if (characters_.pseudoTaken(pseudo))
    return json({{"errors", fr ? "Ce nom est déjà pris." : "This name is already taken."}});
  CharacterChoice choice{field("sex").toInt(), field("race").toInt(), field("align").toInt(), fr ? "fr" : "en"};
  if (players_.create(identity, pseudo, choice) <= 0)
    return json({{"errors", fr ? "Création impossible." : "The character could not be created."}});
  return json({{"errors", nullptr}});
}

HttpReply WebHost::picture(const QString& path, bool withSuffix) {
  // Only the fight board asks for a portrait with the release suffix; it gets its own drawing.
  const bool boardPortrait = withSuffix && path.startsWith("/image/portrait/");
  const QString key = boardPortrait ? path + "?board" : path;
  if (const auto cached = pictures_.find(key)) return *cached;
  const QString folder = path.section('/', 2, 2);
  const QString file = path.section('/', 3);
  QImage image;
  const char* format = "JPG";
  if (folder == "itemmin" || folder == "item") {
    const CatalogueItem* item = findItem(numberBefore(file, ".jpg"));
    if (!item) return notFound();
    image = folder == "item" ? art::largeCard(*item) : art::smallCard(*item);
  } else if (folder == "portrait" || folder == "avatar") {
    const int n = numberBefore(file, ".jpg");
    if (n < 1 || n > art::kPortraitCount) return notFound();
    image = boardPortrait ? art::boardPortrait(n) : art::portrait(n);
  } else if (folder == "trans" && !file.isEmpty() && file.size() <= 200) {
    image = art::transactionPicture(file);
    if (file.endsWith(".png")) format = "PNG";
  } else {
    return notFound();
  }
  HttpReply reply{200, QByteArray(format) == "PNG" ? "image/png" : "image/jpeg", encode(image, format)};
  pictures_.insert(key, reply);
  return reply;
}

QByteArray WebHost::encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 90);
  return bytes;
}

}  // namespace sandbox
