#pragma once
// The game's art as the display layer sees it: the pictures, the face, the
// palette and the surfaces of art/Art.h behind platform::Look.
#include "platform/Look.h"

namespace art {

const platform::Look& look();

}  // namespace art
