#pragma once
// What a route handler receives and returns.
#include <QString>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

namespace sandbox {

using Json = nlohmann::ordered_json;

struct ApiRequest {
  QString method;     // "GET", "POST", "PUT", "DELETE"
  QString path;       // under "/V1", without a trailing "/": "/users", "/games/checkresults"
  QString tail;       // what followed a prefix route, e.g. the identity of "/gettoken/<identity>"
  QUrlQuery query;    // decoded query variables
  QUrlQuery form;     // decoded URL-encoded body variables
  qint64 userId = 0;  // the token's player; 0 on calls that need no token

  // A variable from the form, else from the query; empty when absent.
  QString value(const QString& name) const;
  bool has(const QString& name) const { return form.hasQueryItem(name) || query.hasQueryItem(name); }
  // The player an `id` variable names: "me" or the token's own id give userId; 0 otherwise.
  qint64 ownId() const;
  // A variable holding a whole number above 0 (an id); 0 when absent or anything else.
  qint64 positive(const QString& name) const;
};

struct ApiReply {
  int status = 200;
  Json body = Json::object();
  bool emptyBody = false;  // success replies of some calls are an empty body, not a JSON object

  static ApiReply ok(Json body) { return ApiReply{200, std::move(body)}; }
  static ApiReply empty() { return ApiReply{200, Json::object(), true}; }
  static ApiReply error(const std::string& text, int status = 200) { return ApiReply{status, Json{{"error", text}}}; }
};

}  // namespace sandbox
