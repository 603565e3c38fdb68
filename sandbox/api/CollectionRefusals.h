#pragma once
// The deck editor's and the market's refusals, in the player's language: the
// client shows them unchanged.
#include "ApiContext.h"
#include "ApiTypes.h"

namespace sandbox {

enum class Refusal {
  OwnListsOnly,
  NotYours,
  NotInDeck,
  AlreadyInDeck,
  OnSale,
  DeckFull,       // figure: the most cards a deck holds
  DeckTooSmall,   // figure: the fewest
  TooManyCopies,  // figure: the most copies of one item
  LevelTooHigh,   // figure: the level the card needs
  NotEquipable,
  AlreadyEquipped,
  WrongSlot,
  GuildLordOnly,
  BadPrice,  // figure: the highest price
  AlreadyOnSale,
  NotYourOffer,
  UnknownItem,
  NoLongerOnSale,
  PriceRisen,
  NotEnoughGold,
  Failed,
};

// An `error` reply in the language of the player's account.
ApiReply refuse(const ApiContext& context, qint64 userId, Refusal refusal, int figure = 0);

}  // namespace sandbox
