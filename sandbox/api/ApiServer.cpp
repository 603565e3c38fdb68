/*
 * Turns an HTTP request into a route call and the route's reply back into HTTP. The constructor
 * fills the route table once; after that, each request has its path trimmed and looked up, then
 * its token checked if the route asks for one, then its size checked and its variables decoded,
 * and only then does the handler run. Handlers can therefore rely on a positive userId on token
 * routes.
 */
#include "ApiServer.h"

#include "Routes.h"
#include "db/AccountStore.h"

#include <QUrl>

namespace sandbox {
namespace {

const QString kBase = "/V1";

// Form bodies encode spaces as "+", which QUrlQuery would keep.
QUrlQuery formVariables(const QByteArray& body) {
  // Done before percent-decoding, so a real plus sent as "%2B" survives: "a+b%2Bc" becomes
  // "a%20b%2Bc" and reads as "a b+c".
  QByteArray text = body;
  text.replace('+', "%20");
  return QUrlQuery(QString::fromUtf8(text));
}

}  // namespace

ApiServer::ApiServer(ApiContext& context) : context_(context) {
  addAccountRoutes(router_, context_);
  addCatalogueRoutes(router_, context_);
  addPersoRoutes(router_, context_);
  addDeckRoutes(router_, context_);
  addMarketRoutes(router_, context_);
  addWorldMapRoutes(router_, context_);
  addMatchRoutes(router_, context_);
  addGameRoutes(router_, context_);
  addFriendRoutes(router_, context_);
  addGuildRoutes(router_, context_);
  addRankRoutes(router_, context_);
}

HttpReply ApiServer::handle(const HttpRequest& request) const {
  const ApiReply reply = dispatch(request);
  HttpReply http;
  http.status = reply.status;
  if (reply.emptyBody) return http;
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw on it.
  http.body = QByteArray::fromStdString(reply.body.dump(-1, ' ', false, Json::error_handler_t::replace));
  return http;
}

ApiReply ApiServer::dispatch(const HttpRequest& request) const {
  QString path = request.url().path(QUrl::FullyDecoded);
  // The added "/" keeps a path such as "/V10/users" from passing as part of "/V1".
  if (path != kBase && !path.startsWith(kBase + '/')) return ApiReply::error("unknown call", 404);
  path = path.mid(kBase.size());
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  if (path.isEmpty()) path = "/";

  ApiRequest call;
  call.method = methodName(request);
  call.path = path;
  const ApiRouter::Match match = router_.find(call.method, call.path);
  // Checked before the token, so an unknown call gets 404 whether or not the caller is signed in.
  if (!match.handler) return ApiReply::error("unknown call", 404);
  call.tail = match.tail;

  if (match.access == ApiRouter::Access::Token) {
    call.userId = tokenOwner(request);
    if (call.userId <= 0) return ApiReply::error("unauthorized", 401);
    // Presence is noted before the size check and the handler, so a call refused there still
    // counts as activity.
    context_.presence.touch(call.userId, context_.now());
  }
  if (request.body.size() > kMaxBody) return ApiReply::error("request too large", 413);
  // Kept encoded until QUrlQuery has split it; otherwise an encoded "&" inside a value would cut
  // that value in two.
  call.query = QUrlQuery(request.url().query(QUrl::FullyEncoded));
  if (call.method != QLatin1String("GET")) call.form = formVariables(request.body);
  return (*match.handler)(call);
}

qint64 ApiServer::tokenOwner(const HttpRequest& request) const {
  const QByteArray value = headerValue(request, "Authorization").trimmed();
  static const QByteArray scheme = "Bearer ";
  // The header was trimmed first, so "Bearer" with no token behind it fails here and gives 0, as a
  // missing header does.
  if (!value.startsWith(scheme)) return 0;
  return context_.accounts.userIdForToken(QString::fromLatin1(value.mid(scheme.size()).trimmed()));
}

}  // namespace sandbox
