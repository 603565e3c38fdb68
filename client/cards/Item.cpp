#include "Item.h"

#include "SpriteItem.h"
#include "app/Gogogo.h"
#include "platform/TextField.h"

namespace cards {

Item::Item(Gogogo& main) : m(main) {}
Item::~Item() = default;
void Item::create(const Json&) {}
void Item::greyscale() {}
void Item::greenscale() {}
void Item::redscale() {}
void Item::greyMe() {}
void Item::redMe() {}
void Item::greenMe() {}
void Item::showMe() {}
void Item::delMe() {}
SpriteItem* Item::getDuplicate() const { return nullptr; }
bool Item::pictureLoaded() const { return false; }
void Item::setStatic() {}
const platform::TextFormat& Item::priceFormat() { static platform::TextFormat f; return f; }
void Item::addAction(const QString&) {}
void Item::removeAction(const QString&) {}
bool Item::hasAction(const QString& name) const { return actions_.contains(name); }
void Item::loadPicture() {}

}  // namespace cards
