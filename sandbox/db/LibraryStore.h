#pragma once
// The card copies each player owns: in the library, in the deck, in an
// equipment slot.
#include <QString>
#include <optional>
#include <vector>

namespace sandbox {

struct OwnedCard {
  qint64 dbid = 0;
  qint64 userId = 0;
  int itemId = 0;
  bool inDeck = false;
  QString equip;  // full slot key ("ehead", "erarm", ...) or empty
};

class LibraryStore {
 public:
  explicit LibraryStore(QString connectionName) : connection_(std::move(connectionName)) {}

  qint64 add(qint64 userId, int itemId, bool inDeck = false, const QString& equip = {});  // the new dbid
  std::vector<OwnedCard> cards(qint64 userId) const;
  std::vector<OwnedCard> deck(qint64 userId) const;
  std::optional<OwnedCard> find(qint64 userId, qint64 dbid) const;  // only the user's own copies
  bool setInDeck(qint64 userId, qint64 dbid, bool inDeck);          // leaving the deck also unequips
  bool setEquip(qint64 userId, qint64 dbid, const QString& slot);   // empty slot: unequip
  // Hands a copy to another player, into the new owner's library.
  bool transfer(qint64 dbid, qint64 from, qint64 to);
  // Unequips whatever the user holds in a slot (full key); false only when the database refuses.
  bool clearSlot(qint64 userId, const QString& slot);

 private:
  std::vector<OwnedCard> select(qint64 userId, bool deckOnly) const;
  QString connection_;
};

}  // namespace sandbox
