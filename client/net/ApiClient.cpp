/*
 * Turns a path and form variables into a request and sends it either straight over HTTP or through
 * a cache-aware loader. Both ways end in one of two handlers, the caller's for a body or the
 * client's shared one for a failure. Each is guarded by a weak pointer to alive_, which expires
 * with the client.
 */
#include "ApiClient.h"

#include "NetLog.h"
#include "cache/NetClassFactory.h"

namespace net {

// The loaders are held by reference and must outlive this client.
ApiClient::ApiClient(QString apipath, QByteArray hostHeaderValue, ErrorHandler onError,
                     const cache::NetClassFactory& loaders)
    : apipath_(std::move(apipath)),
      hostHeaderValue_(std::move(hostHeaderValue)),
      onError_(std::move(onError)),
      loaders_(loaders) {
  headers = {{QByteArrayLiteral("Host"), hostHeaderValue_}};
}

ApiClient::~ApiClient() = default;

// Replaces the whole list, so a header added to it by hand is lost. Calls already started keep the
// copy they took.
void ApiClient::setBearer(const QString& token) {
  headers = {{QByteArrayLiteral("Host"), hostHeaderValue_},
             {QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8()}};
}

void ApiClient::call(const QString& path, const QString& method, const platform::FormVariables* variables,
                     Complete onComplete, const QString& label, bool cache, Keep keep) {
  platform::HttpRequest request;
  request.method = method;
  // Joined as they stand: no slash is put between base and path.
  request.url = QUrl(apipath_ + path);
  request.headers = headers;
  // Copied, so the caller's variables need to live only until this call returns; null leaves the
  // request without any.
  if (variables) request.variables = *variables;

  // Paths may carry the device identity: diagnostics name the call by its label only.
  qCDebug(lcApi) << "call" << label << method << (cache ? "(cache)" : "");
  myReqInfos = {label, request.url, method, cache};
  myLoaderInfos = myReqInfos;

  if (cache) {
    callCached(request, std::move(onComplete), label, std::move(keep));
    return;
  }
  std::weak_ptr<int> alive = alive_;
  // A copy, because the failure handler may run after the client is gone and must not reach
  // through it.
  const ErrorHandler onError = onError_;
  platform::Http::send(
      request,
      [alive, onComplete = std::move(onComplete), label](const platform::HttpReply& reply) {
        qCDebug(lcApi) << "status" << reply.status << "for" << label;
        if (onComplete && !alive.expired()) onComplete(reply.body);
      },
      [alive, onError, label](const QString& reason) {
        qCDebug(lcApi) << "failure of" << label << ":" << reason;
        if (onError && !alive.expired()) onError(label);
      });
}

void ApiClient::callCached(const platform::HttpRequest& request, Complete onComplete, const QString& label, Keep keep) {
  // The loader keeps itself alive until it has reported.
  std::shared_ptr<cache::DataLoaderBase> loader = loaders_.createURLLoader();
  // Handed over before load starts, so the loader has the rule by the time a reply comes.
  loader->keep = std::move(keep);
  std::weak_ptr<int> alive = alive_;
  const ErrorHandler onError = onError_;
  loader->load(
      request,
      [alive, onComplete = std::move(onComplete), label](const QByteArray& body) {
        qCDebug(lcApi) << "reply for" << label;
        if (onComplete && !alive.expired()) onComplete(body);
      },
      [alive, onError, label](const QString& reason) {
        qCDebug(lcApi) << "failure of" << label << ":" << reason;
        if (onError && !alive.expired()) onError(label);
      });
}

}  // namespace net
