#pragma once
// The character sign-up form: checks the device, the three choices and the
// pseudonym, then makes the player. Refusals are texts for the player, in the
// form's language.
#include <QByteArray>
#include <QString>
#include <optional>

namespace sandbox {

class CharacterStore;
class PlayerFactory;

class SignUpForm {
 public:
  static constexpr int kMinPseudo = 3, kMaxPseudo = 12;
  static constexpr qsizetype kMaxForm = 64 * 1024;

  SignUpForm(PlayerFactory& players, const CharacterStore& characters) : players_(players), characters_(characters) {}

  // The URL-encoded form as posted; nothing when the player was made, else the refusal.
  std::optional<QString> submit(const QByteArray& body);

  // The pseudonym as it is kept: trimmed, inner runs of blanks made one space.
  static QString tidyPseudo(const QString& typed);

 private:
  PlayerFactory& players_;
  const CharacterStore& characters_;
};

}  // namespace sandbox
