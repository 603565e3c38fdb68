#include "SignUpForm.h"

#include "db/CharacterStore.h"
#include "db/PlayerFactory.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace sandbox {
namespace {

enum class Refusal { UnknownDevice, HasCharacter, NoChoice, TooShort, TooLong, BadCharacters, NoLetter, Taken, Failed };

QString refusalText(Refusal refusal, bool french) {
  struct Text {
    const char* en;
    const char* fr;
  };
  static const Text texts[] = {
      {"This device could not be recognised. Please restart the game.",
       "Cet appareil n'a pas été reconnu. Relancez le jeu."},
      {"This device already has a character.", "Cet appareil a déjà un personnage."},
      {"Please choose a sex, a race and an alignment.", "Choisissez un sexe, une race et un alignement."},
      {"Your name needs at least 3 characters.", "Votre nom doit compter au moins 3 caractères."},
      {"Your name can have at most 12 characters.", "Votre nom ne peut pas dépasser 12 caractères."},
      {"Use only letters, digits, spaces and hyphens in your name.",
       "N'utilisez que des lettres, des chiffres, des espaces et des tirets dans votre nom."},
      {"Your name needs at least one letter.", "Votre nom doit contenir au moins une lettre."},
      {"This name is already taken. Please choose another one.", "Ce nom est déjà pris. Choisissez-en un autre."},
      {"Your character could not be created. Please try again.", "Votre personnage n'a pas pu être créé. Réessayez."},
  };
  const Text& t = texts[int(refusal)];
  return QString::fromUtf8(french ? t.fr : t.en);
}

// A choice of the creation screens: a whole number from 1 to count, else 0.
int choice(const QString& value, int count) {
  bool ok = false;
  const int n = value.toInt(&ok);
  return ok && n >= 1 && n <= count ? n : 0;
}

std::optional<Refusal> checkPseudo(const QString& pseudo) {
  static const QRegularExpression allowed("^[\\p{L}\\p{M}\\p{Nd} -]*$");
  static const QRegularExpression letter("\\p{L}");
  if (!allowed.match(pseudo).hasMatch()) return Refusal::BadCharacters;
  // Counted as the player sees them: a letter and its accent are one character.
  const qsizetype length = pseudo.toUcs4().size() - pseudo.count(QRegularExpression("\\p{M}"));
  if (length < SignUpForm::kMinPseudo) return Refusal::TooShort;
  if (length > SignUpForm::kMaxPseudo) return Refusal::TooLong;
  if (!letter.match(pseudo).hasMatch()) return Refusal::NoLetter;
  return std::nullopt;
}

}  // namespace

QString SignUpForm::tidyPseudo(const QString& typed) {
  return typed.normalized(QString::NormalizationForm_C).simplified();
}

std::optional<QString> SignUpForm::submit(const QByteArray& body) {
  // Form bodies encode spaces as "+", which QUrlQuery would keep.
  QByteArray text = body.left(kMaxForm);
  text.replace('+', "%20");
  const QUrlQuery form(QString::fromUtf8(text));
  auto field = [&form](const char* name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
  const bool french = field("lang") == QLatin1String("fr");
  auto refuse = [french](Refusal r) { return std::optional<QString>(refusalText(r, french)); };

  static const QRegularExpression identityShape("^[A-Za-z0-9_-]{1,64}$");
  const QString identity = field("uuid");
  if (body.size() > kMaxForm) return refuse(Refusal::Failed);
  if (!identityShape.match(identity).hasMatch()) return refuse(Refusal::UnknownDevice);
  if (players_.hasCharacter(identity)) return refuse(Refusal::HasCharacter);
  const CharacterChoice choices{choice(field("sex"), 2), choice(field("race"), 4), choice(field("align"), 3),
                                french ? "fr" : "en"};
  if (!choices.sex || !choices.race || !choices.align) return refuse(Refusal::NoChoice);
  const QString pseudo = tidyPseudo(field("pseudo"));
  if (const auto refusal = checkPseudo(pseudo)) return refuse(*refusal);
  if (characters_.pseudoTaken(pseudo)) return refuse(Refusal::Taken);
  if (players_.create(identity, pseudo, choices) <= 0) return refuse(Refusal::Failed);
  return std::nullopt;
}

}  // namespace sandbox
