#pragma once
// The player's own character as the menu header last read it ("/persos/?id=me"):
// the header's values and the guild fields. The menu header is the one writer;
// the guild and market screens read it.
#include "platform/Json.h"

#include <QString>

namespace state {

struct PlayerSummary {
  QString name, xp, level, balance;  // as the header shows them
  QString mypimg;                    // image path of the player's own portrait
  Json guildid, guildlord, guildartefact, guildartefactid, guildreqid, guildreq;
  int myguild = 0;  // 1 when the player is the lord of a guild
};

}  // namespace state
