#pragma once
// The character faces of the avatars and portraits: a head and shoulders on a
// glowing ink-blue ground, whose face, hair, skin and clothes follow the
// avatar's sex and race.
#include <QPainter>

namespace sandbox::art {

// The face of avatar n (1..39) in a 200 x 200 square from the painter's origin.
void paintFace(QPainter& p, int n);

}  // namespace sandbox::art
