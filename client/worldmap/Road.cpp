/*
 * Turns a reply body into the points to draw, giving up with an unreadable Road at the first thing
 * it cannot use.
 */
#include "Road.h"

#include "platform/Json.h"

#include <cmath>
#include <limits>
#include <optional>

namespace worldmap {

namespace {

// The NaN fallback fails the finite test, so it is refused, whereas a fallback of 0 would pass for
// a real position.
std::optional<double> coordinate(const Json& point, const char* key) {
  const double v = json::number(json::at(point, key), std::numeric_limits<double>::quiet_NaN());
  if (!std::isfinite(v) || std::abs(v) > kMaxCoordinate) return std::nullopt;
  return v;
}

}  // namespace

Road readRoad(const QByteArray& body) {
  Road road;
  const auto reply = json::parse(body);
  if (!reply || !reply->is_object()) return road;
  const Json& list = json::at(*reply, "worldmappoint");
  if (!list.is_array()) return road;
  for (const Json& point : list) {
    const auto x = coordinate(point, "x"), y = coordinate(point, "y");
    // A point that cannot be placed: drawing the others would number the dots unlike the server.
    if (!x || !y) return Road{};
    const bool done = json::truthy(json::at(point, "done"));
    road.retained.push_back({QPointF(*x, *y), done});
    // Later points are not even read, so a bad position there does no harm.
    if (!done) break;
  }
  road.readable = true;
  return road;
}

}  // namespace worldmap
