#include "Cards.h"

namespace cards {

Cards::Cards(Gogogo& main) : m(main) {}
Cards::~Cards() = default;
void Cards::createLists() {}

}  // namespace cards
