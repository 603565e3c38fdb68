/*
 * Picks the English or French wording from the language of the player's account, which is looked
 * up on each call. playerText returns the chosen text as it is, say also fills in its
 * placeholders, and refuse wraps what say returns in a reply.
 */
#include "PlayerText.h"

#include "ApiContext.h"
#include "db/AccountStore.h"

namespace sandbox {

std::string playerText(const AccountStore& accounts, qint64 userId, const char* en, const char* fr) {
  const auto account = accounts.find(userId);
  return account && account->lang == QLatin1String("fr") ? fr : en;
}

std::string say(const ApiContext& context, qint64 userId, const Phrase& phrase, const QStringList& args) {
  const auto account = context.accounts.find(userId);
  const bool french = account && account->lang == QLatin1String("fr");
  const QString text = QString::fromUtf8(french ? phrase.fr : phrase.en);
  // One pass, so that a pseudonym holding "%2" is not filled in again.
  switch (args.size()) {
    // Without arguments the text goes out untouched, placeholders included.
    case 0: return text.toStdString();
    case 1: return text.arg(args[0]).toStdString();
    // Arguments after the second are ignored.
    default: return text.arg(args[0], args[1]).toStdString();
  }
}

ApiReply refuse(const ApiContext& context, qint64 userId, const Phrase& phrase, const QStringList& args) {
  const std::string text = say(context, userId, phrase, args);
  return ApiReply::ok({{"msg", text}, {"error", text}});
}

}  // namespace sandbox
