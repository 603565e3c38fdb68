#include "PlayerText.h"

#include "db/AccountStore.h"

namespace sandbox {

std::string playerText(const AccountStore& accounts, qint64 userId, const char* en, const char* fr) {
  const auto account = accounts.find(userId);
  return account && account->lang == QLatin1String("fr") ? fr : en;
}

}  // namespace sandbox
