#pragma once
// `randomRange`: a uniformly drawn whole number from min to max, both included.
#include <QRandomGenerator>
#include <cmath>

inline int randomRange(int min, int max) {
  return int(std::floor(QRandomGenerator::global()->generateDouble() * (max - min + 1))) + min;
}
