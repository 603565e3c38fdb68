#pragma once
// The plain web host: the session page, the sign-up form and every picture,
// drawn on first request and then served from memory.
#include "PictureCache.h"
#include "SignUpForm.h"
#include "api/HttpEndpoint.h"

namespace sandbox {

class CharacterStore;
class PlayerFactory;

class WebHost {
 public:
  WebHost(PlayerFactory& players, CharacterStore& characters) : signUpForm_(players, characters) {}

  HttpReply handle(const HttpRequest& request);

 private:
  HttpReply signUp(const HttpRequest& request);
  HttpReply picture(const QString& path, bool withSuffix);
  static QByteArray encode(const QImage& image, const char* format);

  SignUpForm signUpForm_;
  PictureCache pictures_;
};

}  // namespace sandbox
