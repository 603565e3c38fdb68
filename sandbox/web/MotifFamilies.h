/*
 * Declares one free function for each item picture, all with the same signature, so a caller can
 * keep them in a table of function pointers and choose one at run time. They take no size,
 * position or colour: the caller moves and scales the painter first, so that the 100 x 100 square
 * falls on the target area. Nothing is returned, so the painted pixels are the whole result. A new
 * picture needs a declaration here with this same signature to fit such a table.
 */
#pragma once
// The motif painters, one per catalogue item, each drawing in a 100 x 100 space.
#include <QPainter>

namespace sandbox::art::motifs {

// Attacks, cures and destruction.
void fireball(QPainter& p);
void lightningBolt(QPainter& p);
void meteor(QPainter& p);
void healingLight(QPainter& p);
void greaterHealing(QPainter& p);
void shatter(QPainter& p);
void cataclysm(QPainter& p);
void thiefsHand(QPainter& p);
// Blessings and curses.
void might(QPainter& p);
void weakness(QPainter& p);
void insight(QPainter& p);
void confusion(QPainter& p);
void swiftness(QPainter& p);
void clumsiness(QPainter& p);
void wisdomOfAges(QPainter& p);
void folly(QPainter& p);
void stoneSkin(QPainter& p);
void frailty(QPainter& p);
void haste(QPainter& p);
void exhaustion(QPainter& p);
void timeWarp(QPainter& p);
void timeDrain(QPainter& p);
// Weapons and shields.
void dagger(QPainter& p);
void shortSword(QPainter& p);
void battleAxe(QPainter& p);
void warHammer(QPainter& p);
void dragonLance(QPainter& p);
void woodenShield(QPainter& p);
void ironShield(QPainter& p);
void towerShield(QPainter& p);
void aegis(QPainter& p);
// What a character wears.
void leatherCap(QPainter& p);
void ironHelm(QPainter& p);
void crownOfWisdom(QPainter& p);
void paddedJerkin(QPainter& p);
void chainmail(QPainter& p);
void mageRobe(QPainter& p);
void dragonScaleArmour(QPainter& p);
void leatherGloves(QPainter& p);
void ironGauntlets(QPainter& p);
void gauntletsOfFury(QPainter& p);
void sandals(QPainter& p);
void bootsOfSpeed(QPainter& p);
void wingedBoots(QPainter& p);
// Jewels, artefacts and guild items.
void amuletOfVigour(QPainter& p);
void pendantOfInsight(QPainter& p);
void torcOfKings(QPainter& p);
void copperRing(QPainter& p);
void ringOfHaste(QPainter& p);
void ringOfThieves(QPainter& p);
void signetOfPower(QPainter& p);
void orbOfFire(QPainter& p);
void hourglassOfAges(QPainter& p);
void hornOfDoom(QPainter& p);
void guildBanner(QPainter& p);
void guildStandard(QPainter& p);
void guildRelic(QPainter& p);

}  // namespace sandbox::art::motifs
