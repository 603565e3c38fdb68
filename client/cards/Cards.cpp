#include "Cards.h"

#include "Item.h"
#include "ListItem.h"
#include "SpriteItem.h"

namespace cards {

Cards::Cards(Gogogo& main) : m(main) {}
Cards::~Cards() = default;
void Cards::createLists() {}
const Json* Cards::findBigDb(const Json&) const { return nullptr; }
void Cards::getItemById(const Json&) {}
Item* Cards::findItemGlobal(const QString&) const { return nullptr; }
bool Cards::checkZoom(const platform::PointerEvent&, const QString&, const QString&) { return false; }
bool Cards::inZoomArea(const QPointF& p) { return p.x() > 250 && p.x() < 300 && p.y() > 0 && p.y() < 65; }
void Cards::pitemdo(const Json&) {}
void Cards::cardAnim1() {}
QString Cards::describe(const Json&) { return {}; }
void Cards::greyscale(platform::DisplayObject*) {}
void Cards::hlMe(platform::DisplayObject*) {}

}  // namespace cards
