#pragma once
// Who is signed in, in which language, against which releases. The identity
// and the language are fixed when the client is built; afterwards the sign-in
// chain (app/Startup) is the one writer.
#include "platform/Json.h"

#include <QString>

namespace state {

struct Session {
  QString UUID;           // the device identity (the account's credential)
  QString myLang = "en";  // "en" or "fr"
  QString release;        // the client's own release, "1.1.0"
  QString releasedb;      // release tag of the catalogue and its pictures
  QString sessionid;      // from the web host's session page
  QString bearer;         // the API token
  Json userid;            // the player's user id, as the server sent it (number or text)
  Json balance;           // gold at sign-in
  Json tutodone;          // the sign-in reply's `tuto`
};

}  // namespace state
