#pragma once
// The road of the world map as a reply of "/worldmaps/?id=me" lists it: the
// points kept for the map, in list order, up to and including the next fight.
#include <QByteArray>
#include <QPointF>
#include <vector>

namespace worldmap {

struct RoadPoint {
  QPointF at;  // dot-layer pixels from the map's top-left corner
  bool done = false;
};

struct Road {
  // False when the reply cannot be used: not JSON, not an object, no list of points, or a
  // kept point whose position is not a number within reach. The map then shows no dot.
  bool readable = false;
  // Every point walked, the walk ending right after the first one not done.
  std::vector<RoadPoint> retained;

  // No fight left: every kept point is done (an empty road too).
  bool allDone() const { return readable && (retained.empty() || retained.back().done); }
};

// Farther than any map reaches; a position beyond it is refused rather than drawn.
constexpr double kMaxCoordinate = 1e6;

Road readRoad(const QByteArray& body);

}  // namespace worldmap
