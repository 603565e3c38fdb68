#pragma once
// The world map's road: the computer fights in the order they are fought,
// where each lies on the map and how strong its opponent is.
#include <QPoint>
#include <QString>
#include <vector>

namespace sandbox {

struct RoadFight {
  QPoint at;       // dot-layer pixels from the map's top-left corner
  int level = 1;   // the computer opponent's level
  QString nameEn;  // the opponent, as each language names it
  QString nameFr;
  const QString& name(const QString& lang) const { return lang == QLatin1String("fr") ? nameFr : nameEn; }
};

// Point 1 comes first; the client numbers the points from 1 in this order.
const std::vector<RoadFight>& worldRoad();
// The fight of a 1-based point, or nullptr.
const RoadFight* roadFight(int point);

}  // namespace sandbox
