// Any bytes as the fight server's stream, through the byte seam into the whole
// fight client: the connection, its dispatcher, and the fight subsystem with
// its board, card lists, pending pane, animations and clocks, built from its
// context without the main object. The stream comes in chunks whose length
// follows from the input's; between inputs the board is cleaned up, as a reset
// would, and what the handlers started is let run out.
#include "ClientParts.h"

#include "cards/Cards.h"
#include "cards/Catalogue.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "fight/FightView.h"
#include "net/FightConnection.h"
#include "FuzzChannel.h"
#include "platform/ByteChannel.h"
#include "ui/BusyIndicators.h"

#include <cstdint>

namespace {

struct FightClient {
  FightClient() {
    parts.session.userid = 7;
    parts.session.tutodone = 1;
    catalogue.setBigdb(Json::parse(R"([{"id":1,"name":"Fireball"},{"id":24,"name":"Short Sword"}])"));
    cards = std::make_unique<cards::Cards>(cards::Cards::Context{catalogue, parts.session, parts.device, parts.loaders,
                                                                 parts.web, cards::CardsView::resolve(parts.screens),
                                                                 [](const QString&) {}, [] {}});
    connection = std::make_unique<net::FightConnection>(std::unique_ptr<platform::ByteChannel>(channel));
    fight = std::make_unique<fight::Fight>(fight::Fight::Context{*parts.api,
                                                                 *connection,
                                                                 *parts.stage,
                                                                 *parts.dialogs,
                                                                 gears,
                                                                 parts.loaders,
                                                                 parts.web,
                                                                 parts.trad,
                                                                 parts.session,
                                                                 parts.device,
                                                                 *cards,
                                                                 "127.0.0.1",
                                                                 fight::FightView::resolve(parts.screens),
                                                                 [] {},
                                                                 [] {},
                                                                 [] {},
                                                                 [] {},
                                                                 [](const QString&) {},
                                                                 [] {},
                                                                 [] {},
                                                                 [] {},
                                                                 [] { return nullptr; },
                                                                 [] {}});
    fight->wireBoard();
    cards->createLists();
    fight->game().socketport = 4000;
  }

  void pressFirstCard() {
    cards::ListItem* hand = cards->myLReady;
    if (!hand || hand->items.isEmpty() || !hand->items.first()->boxMC) return;
    platform::PointerEvent e;
    e.localPos = QPointF(20, 30);
    e.target = e.currentTarget = hand->items.first()->boxMC;
    cards->pressActions.value("mouseDownHandler")(e);
  }

  ClientParts parts;
  cards::Catalogue catalogue;
  ui::BusyIndicators gears;
  std::unique_ptr<cards::Cards> cards;
  FuzzChannel* channel = new FuzzChannel;
  std::unique_ptr<net::FightConnection> connection;
  std::unique_ptr<fight::Fight> fight;
};

FightClient* client = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ClientParts::startQt();
  client = new FightClient;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FightClient& c = *client;
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype chunk = 1 + qsizetype(size % 509);
  for (qsizetype at = 0; at < bytes.size(); at += chunk) {
    // A fight that ended closes its connection; the next one opens it again.
    if (!c.channel->isOpen()) c.fight->session().DoEnterGame();
    emit c.channel->dataArrived(bytes.mid(at, chunk));
    // Halfway, the player presses the first card of the hand: a move, then more of the stream.
    if (at < bytes.size() / 2 && at + chunk >= bytes.size() / 2) c.pressFirstCard();
  }
  ClientParts::settle();
  c.connection->close();
  c.fight->cleanOnfight();
  return 0;
}
