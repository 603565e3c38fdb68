#pragma once
// The card copies each player owns: in the library, in the deck, in an
// equipment slot.
#include <QString>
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

 private:
  std::vector<OwnedCard> select(qint64 userId, bool deckOnly) const;
  QString connection_;
};

}  // namespace sandbox
