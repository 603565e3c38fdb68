#include "Motifs.h"

#include "Emblems.h"
#include "MotifFamilies.h"

#include <QHash>

namespace sandbox::art {
namespace {

using Painter = void (*)(QPainter&);

const QHash<int, Painter>& painters() {
  using namespace motifs;
  static const QHash<int, Painter> table = {
      {1, fireball},
      {3, healingLight},
      {4, might},
      {5, weakness},
      {6, insight},
      {7, confusion},
      {8, swiftness},
      {9, clumsiness},
      {10, wisdomOfAges},
      {11, folly},
      {12, stoneSkin},
      {13, frailty},
      {14, haste},
      {15, exhaustion},
      {16, timeWarp},
      {17, timeDrain},
      {18, shatter},
      {19, cataclysm},
      {20, thiefsHand},
      {21, lightningBolt},
      {22, greaterHealing},
      {23, meteor},
      {2, dagger},
      {24, shortSword},
      {25, battleAxe},
      {26, warHammer},
      {27, dragonLance},
      {28, woodenShield},
      {29, ironShield},
      {30, towerShield},
      {31, aegis},
      {32, leatherCap},
      {33, ironHelm},
      {34, crownOfWisdom},
      {35, amuletOfVigour},
      {36, pendantOfInsight},
      {37, torcOfKings},
      {38, paddedJerkin},
      {39, chainmail},
      {40, mageRobe},
      {41, dragonScaleArmour},
      {42, leatherGloves},
      {43, ironGauntlets},
      {44, gauntletsOfFury},
      {45, copperRing},
      {46, ringOfHaste},
      {47, ringOfThieves},
      {48, signetOfPower},
      {49, sandals},
      {50, bootsOfSpeed},
      {51, wingedBoots},
      {52, orbOfFire},
      {53, hourglassOfAges},
      {54, hornOfDoom},
      {55, guildBanner},
      {56, guildStandard},
      {57, guildRelic},
  };
  return table;
}

}  // namespace

void drawMotif(QPainter& p, const CatalogueItem& item, const QRectF& box) {
  const Painter paint = painters().value(item.id);
  if (!paint) {
    drawEmblem(p, item.type, box, typeColour(item.type));
    return;
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal side = std::min(box.width(), box.height());
  p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
  p.scale(side / 100.0, side / 100.0);
  paint(p);
  p.restore();
}

bool hasOwnMotif(int itemId) { return painters().contains(itemId); }

}  // namespace sandbox::art
