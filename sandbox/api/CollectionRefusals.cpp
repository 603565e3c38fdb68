/*
 * Builds the error reply for a refused deck or market action. The refusal selects an English and
 * French pair of texts, the player's account decides between them, and the figure, if the text has
 * a place for it, is filled in last. The reply keeps the default status of 200, so a client has to
 * look for the error entry to notice a refusal.
 */
#include "CollectionRefusals.h"

#include "db/AccountStore.h"

namespace sandbox {
namespace {

struct Text {
  const char* en;
  const char* fr;
};

// The switch has no default, which lets a compiler warn when a new Refusal has no text here. A
// text containing %1 needs its caller to pass a figure; without one the player reads 0. Both
// languages must carry the same marker.
Text textOf(Refusal refusal) {
  switch (refusal) {
    case Refusal::OwnListsOnly: return {"You can only see your own cards.", "Vous ne voyez que vos propres cartes."};
    case Refusal::NotYours: return {"This card is not yours.", "Cette carte ne vous appartient pas."};
    case Refusal::NotInDeck: return {"This card is not in your deck.", "Cette carte n'est pas dans votre deck."};
    case Refusal::AlreadyInDeck: return {"This card is already in your deck.", "Cette carte est déjà dans votre deck."};
    case Refusal::OnSale:
      return {"This card is on sale: withdraw it from the market first.",
              "Cette carte est en vente : retirez-la d'abord du marché."};
    case Refusal::DeckFull: return {"Your deck holds at most %1 cards.", "Votre deck contient au plus %1 cartes."};
    case Refusal::DeckTooSmall:
      return {"Your deck needs at least %1 cards.", "Votre deck doit garder au moins %1 cartes."};
    case Refusal::TooManyCopies:
      return {"Your deck holds at most %1 copies of one card.",
              "Votre deck contient au plus %1 exemplaires d'une même carte."};
    case Refusal::LevelTooHigh: return {"This card needs level %1.", "Cette carte demande le niveau %1."};
    case Refusal::NotEquipable: return {"This card cannot be equipped.", "Cette carte ne s'équipe pas."};
    case Refusal::AlreadyEquipped: return {"This card is already equipped.", "Cette carte est déjà équipée."};
    case Refusal::WrongSlot:
      return {"This card does not fit in that slot.", "Cette carte ne va pas à cet emplacement."};
    case Refusal::GuildLordOnly:
      return {"Only a guild lord may equip a guild artefact.",
              "Seul un seigneur de guilde peut équiper un objet de guilde."};
    case Refusal::BadPrice:
      return {"Your price must be a whole number from 1 to %1 gold.",
              "Votre prix doit être un nombre entier de 1 à %1 pièces d'or."};
    case Refusal::AlreadyOnSale: return {"This card is already on sale.", "Cette carte est déjà en vente."};
    case Refusal::NotYourOffer: return {"This offer is not yours.", "Cette offre n'est pas la vôtre."};
    case Refusal::UnknownItem: return {"This card is not on the market.", "Cette carte n'est pas sur le marché."};
    case Refusal::NoLongerOnSale: return {"This card is no longer on sale.", "Cette carte n'est plus en vente."};
    case Refusal::PriceRisen:
      return {"Nobody sells this card at that price any more.", "Plus personne ne vend cette carte à ce prix."};
    case Refusal::NotEnoughGold: return {"You do not have enough gold.", "Vous n'avez pas assez d'or."};
    // The text promises that nothing was changed, so it fits only where a failed action leaves no
    // partial change behind.
    case Refusal::Failed:
      return {"Something went wrong and nothing was changed. Please try again.",
              "Un problème est survenu et rien n'a changé. Veuillez réessayer."};
  }
  // Reached only by a value outside the enumerators, which gives an empty error text.
  return {"", ""};
}

}  // namespace

ApiReply refuse(const ApiContext& context, qint64 userId, Refusal refusal, int figure) {
  const auto account = context.accounts.find(userId);
  const Text text = textOf(refusal);
  // French is used only for an account whose lang is exactly "fr"; another language, or no account
  // at all, gets English. The literals hold accented letters, hence the UTF-8 conversion.
  QString message = QString::fromUtf8(account && account->lang == QLatin1String("fr") ? text.fr : text.en);
  // Calling arg on a text without a marker makes Qt log a warning, so such texts skip it. With a
  // figure of 5, "needs level %1" becomes "needs level 5".
  if (message.contains(QLatin1String("%1"))) message = message.arg(figure);
  return ApiReply::error(message.toStdString());
}

}  // namespace sandbox
