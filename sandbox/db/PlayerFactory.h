#pragma once
// Makes a new player: an account, a character and a starter library with a
// ready deck, as character creation does.
#include "AccountStore.h"
#include "CharacterStore.h"
#include "LibraryStore.h"

#include <QRandomGenerator>
#include <functional>

namespace sandbox {

struct CharacterChoice {
  int sex = 0, race = 0, align = 0;  // 1-based as the creation screens send them; 0: drawn at random
  QString lang;                      // "en" or "fr"; empty: English
};

class PlayerFactory {
 public:
  static constexpr int kStartingGold = 300;

  PlayerFactory(AccountStore& accounts, CharacterStore& characters, LibraryStore& library, QRandomGenerator& random)
      : accounts_(accounts), characters_(characters), library_(library), random_(random) {}

  // The user id; an identity that already has a character keeps it unchanged. 0 on failure,
  // which leaves nothing behind.
  qint64 create(const QString& identity, const QString& pseudo, CharacterChoice choice = {});
  bool hasCharacter(const QString& identity) const;
  // Told of every character made from now on, once it has its cards.
  void setOnCreated(std::function<void(qint64 userId)> onCreated) { onCreated_ = std::move(onCreated); }

 private:
  Character roll(qint64 userId, const QString& pseudo, CharacterChoice choice);
  bool giveStarterCards(qint64 userId);

  AccountStore& accounts_;
  CharacterStore& characters_;
  LibraryStore& library_;
  QRandomGenerator& random_;
  std::function<void(qint64)> onCreated_;
};

}  // namespace sandbox
