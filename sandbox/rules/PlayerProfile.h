#pragma once
// Who sits in a seat: the figures the rules start a fight with and the deck taken into it.
#include <QString>
#include <vector>

namespace sandbox {

struct DeckCard {
  qint64 dbid = 0;  // copy id; card name "I" + dbid, unique within a game
  int itemId = 0;   // catalogue id
};

struct PlayerProfile {
  qint64 userId = 0;
  QString name, pimg;  // pimg: path on the web host, e.g. "/image/portrait/3.jpg"
  int level = 1;
  QString race, align, sex;  // display texts
  QString lang = "en";       // language of the card details the fight server sends this player
  int str = 10, intel = 10, dex = 10, wis = 10, action = 3, con = 10;
  std::vector<DeckCard> deck;  // the cards taken into the fight
};

}  // namespace sandbox
