#pragma once
// The game API under "/V1": checks the bearer token, decodes the variables
// and hands each call to its route.
#include "ApiContext.h"
#include "ApiRouter.h"
#include "HttpEndpoint.h"

namespace sandbox {

class ApiServer {
 public:
  static constexpr qsizetype kMaxBody = 1 << 20;

  explicit ApiServer(ApiContext& context);
  HttpReply handle(const HttpRequest& request) const;

 private:
  ApiReply dispatch(const HttpRequest& request) const;
  qint64 tokenOwner(const HttpRequest& request) const;

  ApiContext& context_;
  ApiRouter router_;
};

}  // namespace sandbox
