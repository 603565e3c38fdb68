/*
 * Stores the routes in the order they are added and scans them in that order, so the first one
 * that fits wins: an exact path must be added before a prefix of the same method that also covers
 * it.
 */
#include "ApiRouter.h"

namespace sandbox {

void ApiRouter::add(const QString& method, const QString& path, Handler handler, Access access) {
  routes_.push_back(Route{method, path, false, std::move(handler), access});
}

void ApiRouter::addPrefix(const QString& method, const QString& prefix, Handler handler, Access access) {
  routes_.push_back(Route{method, prefix, true, std::move(handler), access});
}

ApiRouter::Match ApiRouter::find(const QString& method, const QString& path) const {
  for (const Route& route : routes_) {
    if (route.method != method) continue;
    // The match points into routes_, so adding a route afterwards can leave it dangling.
    if (!route.prefix && route.path == path) return Match{&route.handler, route.access, {}};
    // With the prefix "/decks/", the path "/decks/42" gives the tail "42".
    if (route.prefix && path.size() > route.path.size() && path.startsWith(route.path))
      return Match{&route.handler, route.access, path.mid(route.path.size())};
  }
  return {};
}

}  // namespace sandbox
