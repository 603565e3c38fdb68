#include "Fight.h"

namespace fight {

Fight::Fight(Gogogo& main) : m(main) {}
Fight::~Fight() = default;
void Fight::wireBoard() {}
void Fight::cleanOnfight() {}
void Fight::checkExistGame() {}
void Fight::checkVL() {}
void Fight::pdispoff(platform::PointerEvent&) {}

}  // namespace fight
