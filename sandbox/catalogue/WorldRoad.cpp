#include "WorldRoad.h"

namespace sandbox {
namespace {

// The map picture is drawn 1000 r pixels wide, r being the stage height over 1000 on a
// phone held in landscape, and shown three times enlarged, while the dots keep their
// size. The positions below are the picture's pixels times 2.25 (r = 0.75, a 750 px
// high stage), so that the road runs over the islands: it starts on the southern
// island's beach, climbs over its hills, crosses to the western island's forests and
// ends under the north-eastern mountains. The iPad (r = 0.768) sees nearly the same.
constexpr double kPictureToDots = 2.25;

RoadFight at(int x, int y, int level, const char* en, const char* fr) {
  return RoadFight{QPoint(int(x * kPictureToDots), int(y * kPictureToDots)), level, QString::fromUtf8(en),
                   QString::fromUtf8(fr)};
}

}  // namespace

const std::vector<RoadFight>& worldRoad() {
  static const std::vector<RoadFight> road = {
      at(330, 830, 1, "Sparring Master", "Maître d'armes"),
      at(420, 870, 1, "Beach Smuggler", "Contrebandier"),
      at(520, 840, 2, "Goblin Scout", "Éclaireur gobelin"),
      at(620, 790, 2, "Hill Bandit", "Bandit des collines"),
      at(560, 690, 3, "Old Tavish", "Vieux Tavish"),
      at(450, 640, 3, "Wood Witch", "Sorcière des bois"),
      at(360, 560, 4, "Ferryman", "Passeur"),
      at(300, 450, 4, "Grey Ranger", "Rôdeur gris"),
      at(220, 360, 5, "Morwen", "Morwen"),
      at(300, 250, 5, "Forest Warden", "Garde forestier"),
      at(420, 190, 6, "Skarn", "Skarn"),
      at(540, 260, 6, "Bridge Troll", "Troll du pont"),
      at(650, 340, 7, "Ysolde", "Ysolde"),
      at(760, 300, 8, "Grimgor", "Grimgor"),
      at(820, 200, 9, "The Mountain King", "Le Roi des montagnes"),
  };
  return road;
}

const RoadFight* roadFight(int point) {
  const auto& road = worldRoad();
  return point >= 1 && point <= int(road.size()) ? &road[size_t(point - 1)] : nullptr;
}

}  // namespace sandbox
