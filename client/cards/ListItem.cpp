#include "ListItem.h"

#include "Item.h"
#include "SpriteItem.h"

namespace cards {

ListItem::ListItem(const QString& name, Gogogo& main, SpriteItem* c, platform::DisplayObject* w,
                   platform::ScrollPane* wc, platform::Clip* g)
    : mh(name), container(c), where(w), wherec(wc), gear(g), m(main) {}
ListItem::~ListItem() = default;
void ListItem::loadFromJS(const Json&, int) {}
void ListItem::showList(const Json&, const QString&, const QString&) {}
Item* ListItem::add(const Json&) { return nullptr; }
void ListItem::putmetop2(Item*) {}
void ListItem::downall2() {}
void ListItem::del(int) {}
void ListItem::upall2(Item*) {}
void ListItem::removeEquip(Item*, const QString&) {}
void ListItem::moveList(Item*, ListItem*) {}
void ListItem::putmetop(SpriteItem*) {}
Item* ListItem::exists(const QString&) const { return nullptr; }
Item* ListItem::findItemByDbId(const QString&) const { return nullptr; }
Item* ListItem::findItem(const QString&) const { return nullptr; }
int ListItem::findIndice(Item*) const { return -1; }
int ListItem::getCount() const { return items.size(); }
Item* ListItem::getItem(int i) const { return i >= 0 && i < items.size() ? items[i] : nullptr; }
qreal ListItem::getYMax() const { return 0; }
bool ListItem::isPlayable(const QString&, const Json&) const { return false; }
void ListItem::greyAll() {}
void ListItem::showAll() {}
void ListItem::redAll(const Json&) {}
void ListItem::doSelect(const QString&, int) {}
void ListItem::doTargetMe(const QString&) {}
void ListItem::removeAllListener(const QString&, const QString&) {}
void ListItem::addAllListener(const QString&, const QString&) {}
void ListItem::updateCursor() {}
void ListItem::clear() {}

}  // namespace cards
