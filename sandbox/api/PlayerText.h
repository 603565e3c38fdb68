#pragma once
// Texts the sandbox sends for players to read, in the language of their account.
#include "ApiTypes.h"

#include <QStringList>
#include <QtGlobal>
#include <string>

namespace sandbox {

class AccountStore;
struct ApiContext;

// en and fr are UTF-8; the account's language picks one (English when unknown).
std::string playerText(const AccountStore& accounts, qint64 userId, const char* en, const char* fr);

struct Phrase {
  const char* en;
  const char* fr;  // UTF-8
};

// Refusals several calls share.
inline constexpr Phrase kNoSuchPlayer{"No player goes by that name.", "Aucun joueur ne porte ce nom."};

// The phrase in the player's language, %1 and %2 replaced by the first two args.
std::string say(const ApiContext& context, qint64 userId, const Phrase& phrase, const QStringList& args = {});
// A refusal that the client shows as it comes: the text under both `msg` and `error`.
ApiReply refuse(const ApiContext& context, qint64 userId, const Phrase& phrase, const QStringList& args = {});

}  // namespace sandbox
