#pragma once
// A text for a player, in the language their account was made in.
#include <QtGlobal>
#include <string>

namespace sandbox {

class AccountStore;

// en and fr are UTF-8; the account's language picks one (English when unknown).
std::string playerText(const AccountStore& accounts, qint64 userId, const char* en, const char* fr);

}  // namespace sandbox
