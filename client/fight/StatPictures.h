#pragma once
// The library picture that floats up for a stat effect of the fight.
#include <QString>

namespace fight {

// True for "CONS", "INT", "WIZ", "DEX", "STR", "LIF", "ACTION", "TIME", "DMG".
bool isStatEffect(const QString& kind);
// The "plus" picture for an amount above 0, else the "minus" one (damage, life
// and wisdom have one picture each). Empty for a kind that is not a stat effect.
QString statPicture(const QString& kind, long long amount);

}  // namespace fight
