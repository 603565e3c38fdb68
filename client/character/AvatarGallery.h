#pragma once
// The avatar gallery: one of the ready-made pictures at a time, stepped through
// left and right, the one confirmed stored as the character's picture.
#include "net/WebAddress.h"

#include <QByteArray>
#include <QPointer>
#include <functional>

namespace platform {
class DisplayObject;
class Picture;
class Screen;
class Screens;
}  // namespace platform
namespace net {
class ApiClient;
}
namespace cache {
class NetClassFactory;
}
namespace state {
struct NewPlayer;
}

namespace character {

struct GalleryView {
  platform::Screen *avatar = nullptr, *menub = nullptr;
  platform::DisplayObject* avatarimg = nullptr;
  platform::DisplayObject *avatarleft = nullptr, *avatarright = nullptr, *avatarok = nullptr, *avatarexit = nullptr;

  static GalleryView resolve(platform::Screens& screens);
};

class AvatarGallery {
 public:
  struct Context {
    net::ApiClient& api;
    const cache::NetClassFactory& loaders;
    net::WebHost web;
    state::NewPlayer& newPlayer;  // `dochoosephoto` is cleared here
    GalleryView view;
    std::function<void()> showmenu;
    std::function<void()> getMyPerso;
    // The first fight of a new character, on world-map point `id`.
    std::function<void(int id)> CreateFight;
  };

  static constexpr int avatarmax = 39;
  static constexpr double kPictureScale = 1.3;

  explicit AvatarGallery(Context context);

  void getAvatar();
  void dispavatarleft();
  void dispavatarright();
  void dispavatar(int n);
  void avatarok();
  void avatarokComplete(const QByteArray& body);
  void avatarexit();

  // The picture number shown for a wish of n.
  static int limited(int n);
  QString address(int n) const;

  int avatarpos = 1;
  // The picture being loaded or shown last: the newest child of `avatarimg`.
  QPointer<platform::Picture> conteneurImageAvatar;

 private:
  // A picture loaded: those under it are hidden by it for good.
  void dropCovered(platform::Picture* shown);
  bool wired_ = false;

  Context c;
};

}  // namespace character
