#pragma once
// Computer-played merchants and their offers, so that a new sandbox has a
// market worth browsing: every item of the catalogue on sale from two or three
// of them, at prices that grow with the item's level.
#include <QString>

namespace sandbox {

class AccountStore;
class CharacterStore;
class LibraryStore;
class MarketStore;

// Six merchants, user ids -1 to -6. Does nothing when they exist already (a database file opened again).
bool seedMarket(const QString& connection, AccountStore& accounts, CharacterStore& characters, LibraryStore& library,
                MarketStore& market, quint32 seed);

}  // namespace sandbox
