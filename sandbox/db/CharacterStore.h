#pragma once
// Characters: one per account, with the figures the menu header, the player
// popup and the fight server read.
#include <QString>
#include <optional>

namespace sandbox {

struct Character {
  qint64 userId = 0;
  QString pseudo, sex, race, align;  // display texts
  int level = 1, xp = 0, gold = 0, avatar = 1;
  int str = 10, intel = 10, dex = 10, wis = 10, action = 3, con = 10;
  QString pimg() const { return pimgOf(avatar); }
  static QString pimgOf(int avatar) { return QString("/image/portrait/%1.jpg").arg(avatar); }
};

class CharacterStore {
 public:
  static constexpr int kXpPerLevel = 100;

  explicit CharacterStore(QString connectionName) : connection_(std::move(connectionName)) {}

  bool create(const Character& character);
  std::optional<Character> find(qint64 userId) const;
  // Adds gold and experience; the level follows the experience.
  bool addReward(qint64 userId, int gold, int xp);
  bool setAvatar(qint64 userId, int avatar);
  // Takes gold only when the character has that much; false otherwise.
  bool spendGold(qint64 userId, int amount);
  bool addGold(qint64 userId, int amount);  // false when there is no such character
  bool setGold(qint64 userId, int gold);
  bool pseudoTaken(const QString& pseudo) const;  // compared without case
  // The player of that pseudonym, compared without case (the oldest of namesakes); 0: nobody.
  qint64 userIdForPseudo(const QString& pseudo) const;
  static int levelForXp(int xp) { return 1 + xp / kXpPerLevel; }

 private:
  QString connection_;
};

}  // namespace sandbox
