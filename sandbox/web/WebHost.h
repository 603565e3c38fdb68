#pragma once
// The plain web host: the session page, the sign-up form and every picture,
// drawn on first request and then served from memory.
#include "SignUpForm.h"
#include "api/HttpEndpoint.h"

#include <QHash>

namespace sandbox {

class CharacterStore;
class PlayerFactory;

class WebHost {
 public:
  WebHost(PlayerFactory& players, CharacterStore& characters) : signUpForm_(players, characters) {}

  HttpReply handle(const QHttpServerRequest& request);

 private:
  HttpReply signUp(const QHttpServerRequest& request);
  HttpReply picture(const QString& path, bool withSuffix);
  static QByteArray encode(const QImage& image, const char* format);

  SignUpForm signUpForm_;
  QHash<QString, HttpReply> pictures_;
};

}  // namespace sandbox
