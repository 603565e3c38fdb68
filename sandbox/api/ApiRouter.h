#pragma once
// The table of game API calls: method and path (or path prefix) to handler.
#include "ApiTypes.h"

#include <functional>
#include <vector>

namespace sandbox {

class ApiRouter {
 public:
  using Handler = std::function<ApiReply(const ApiRequest&)>;
  enum class Access { Token, Open };

  void add(const QString& method, const QString& path, Handler handler, Access access = Access::Token);
  // Matches every path that begins with prefix followed by at least one character.
  void addPrefix(const QString& method, const QString& prefix, Handler handler, Access access = Access::Token);

  struct Match {
    const Handler* handler = nullptr;
    Access access = Access::Token;
    QString tail;
  };
  Match find(const QString& method, const QString& path) const;

 private:
  struct Route {
    QString method, path;
    bool prefix = false;
    Handler handler;
    Access access;
  };
  std::vector<Route> routes_;
};

}  // namespace sandbox
