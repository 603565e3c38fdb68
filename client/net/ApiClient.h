#pragma once
// Every call to the game API (`ApiCall`): base address + path, the shared
// header list, URL-encoded form variables; replies go to the caller unread.
#include "platform/Http.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace cache {
class NetClassFactory;
}

namespace net {

class ApiClient {
 public:
  using Complete = std::function<void(const QByteArray& body)>;
  using ErrorHandler = std::function<void(const QString& label)>;

  // onError runs on a transport failure of any call (it shows the reconnect screen);
  // cached calls go through the loaders' data loader.
  ApiClient(QString apipath, QByteArray hostHeaderValue, ErrorHandler onError, const cache::NetClassFactory& loaders);
  ~ApiClient();

  // Sent with every call started afterwards: "Host", then "Authorization" once a token exists.
  platform::HeaderList headers;
  // Rebuilds the list as Host then "Authorization: Bearer <token>".
  void setBearer(const QString& token);

  using Keep = std::function<bool(const QByteArray& body)>;

  // Returns at once. onComplete (may be empty) gets the reply body whatever the
  // HTTP status; neither handler runs once this client is destroyed. cache: served through the cache-aware data loader,
  // so a stored reply for the same address is given without contacting the server; keep says which replies the
  // device may store (any when empty), so that one the caller cannot read is asked for again next time.
  void call(const QString& path, const QString& method, const platform::FormVariables* variables, Complete onComplete,
            const QString& label, bool cache = false, Keep keep = {});

  // The newest call only; nothing reads them to match replies.
  struct CallInfo {
    QString label;
    QUrl url;
    QString method;
    bool cached = false;
  };
  CallInfo myReqInfos;
  CallInfo myLoaderInfos;

  const QString& apipath() const { return apipath_; }

 private:
  void callCached(const platform::HttpRequest& request, Complete onComplete, const QString& label, Keep keep);

  QString apipath_;
  QByteArray hostHeaderValue_;
  ErrorHandler onError_;
  const cache::NetClassFactory& loaders_;
  // Replies that arrive after this client is gone reach no handler: their owners are gone too.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace net
