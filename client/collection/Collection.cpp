/*
 * Builds the deck editor and the market on the same services and passes the two opening calls on
 * to them.
 */
#include "Collection.h"

#include "DeckEditor.h"
#include "Market.h"

namespace collection {

// inMouseHandler is declared before both members, so it is initialised before they are built and
// outlives them.
Collection::Collection(Context c)
    : deck_(std::make_unique<DeckEditor>(DeckEditor::Context{c.api, c.stage, c.dialogs, c.trad, c.cards, c.device,
                                                             c.summary, inMouseHandler, std::move(c.deckView),
                                                             c.showmenu, c.checkExistGame, c.setPersoBag})),
      market_(std::make_unique<Market>(Market::Context{c.api, c.stage, c.dialogs, c.trad, c.cards, c.device, c.summary,
                                                       inMouseHandler, std::move(c.marketView), c.showmenu,
                                                       c.checkExistGame})) {}

// Defaulted here because unique_ptr needs the complete DeckEditor and Market types to delete them.
Collection::~Collection() = default;

void Collection::godeck() { deck_->godeck(); }
void Collection::gomarket() { market_->gomarket(); }

}  // namespace collection
