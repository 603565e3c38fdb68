/*
 * Shows numbered pictures one at a time in a frame and stores the confirmed number on the server.
 * getAvatar opens the screen at picture 1; each step goes through dispavatar, which stacks a new
 * picture on the frame and removes the ones beneath it once its image has arrived. avatarok sends
 * avatarpos, and the reply decides between the first fight and the menu.
 */
#include "AvatarGallery.h"

#include "cache/NetClassFactory.h"
#include "net/ApiClient.h"
#include "platform/Picture.h"
#include "platform/Screens.h"
#include "state/NewPlayer.h"

#include <algorithm>

namespace character {

GalleryView GalleryView::resolve(platform::Screens& s) {
  GalleryView v;
  v.avatar = s.need<platform::Screen>("avatar");
  v.menub = s.need<platform::Screen>("menub");
  v.avatarimg = s.need<platform::DisplayObject>("avatar.avatarimg");
  v.avatarleft = s.need<platform::DisplayObject>("avatar.avatarleft");
  v.avatarright = s.need<platform::DisplayObject>("avatar.avatarright");
  v.avatarok = s.need<platform::DisplayObject>("avatar.avatarok");
  v.avatarexit = s.need<platform::DisplayObject>("avatar.avatarexit");
  return v;
}

AvatarGallery::AvatarGallery(Context context) : c(std::move(context)) {}

// Keeps n within 1 to avatarmax: 0 gives 1 and 40 gives 39, so a step past either end stays on the
// end picture instead of wrapping round.
int AvatarGallery::limited(int n) { return std::min(avatarmax, std::max(1, n)); }

QString AvatarGallery::address(int n) const { return c.web.base() + "/image/avatar/" + QString::number(n) + ".jpg"; }

void AvatarGallery::getAvatar() {
  // CharacterCreation sets this flag to 1 when a character is made; opening the gallery uses it
  // up.
  c.newPlayer.dochoosephoto = 0;
  platform::setShown(c.view.menub, false);
  platform::setShown(c.view.avatar, true);
  // Handlers are added at the first opening only. Adding them again each time would make one press
  // step several pictures.
  if (!wired_) {
    const GalleryView& v = c.view;
    const std::pair<platform::DisplayObject*, void (AvatarGallery::*)()> buttons[] = {
        {v.avatarright, &AvatarGallery::dispavatarright},
        {v.avatarleft, &AvatarGallery::dispavatarleft},
        {v.avatarexit, &AvatarGallery::avatarexit},
        {v.avatarok, &AvatarGallery::avatarok}};
    for (const auto& [button, action] : buttons)
      if (button) button->addPressHandler([this, action = action](platform::PointerEvent&) { (this->*action)(); });
    wired_ = true;
  }
  dispavatar(1);
}

void AvatarGallery::dispavatarleft() { dispavatar(avatarpos - 1); }
void AvatarGallery::dispavatarright() { dispavatar(avatarpos + 1); }

// avatarpos changes at once, before the image arrives, so avatarok sends the number last asked for
// even while an earlier picture is still in sight.
void AvatarGallery::dispavatar(int n) {
  avatarpos = limited(n);
  platform::DisplayObject* frame = c.view.avatarimg;
  if (!frame) return;
  // Over the pictures already there: the previous one stays in sight until this one covers it.
  auto* picture = new platform::Picture("avatarpicture");
  picture->setScaleXY(kPictureScale, kPictureScale);
  frame->addChild(picture);
  conteneurImageAvatar = picture;
  // The frame may have dropped this picture before its image comes. The guarded pointer turns null
  // once the picture is deleted, and both callbacks then do nothing.
  QPointer<platform::Picture> self(picture);
  c.loaders.createLoader()->load(
      address(avatarpos),
      [this, self](const QPixmap& px) {
        if (!self) return;
        self->setPixmap(px);
        dropCovered(self);
      },
      // A picture that cannot be loaded leaves the previous one in sight.
      [self] {
        if (self) self->deleteLater();
      });
}

void AvatarGallery::dropCovered(platform::Picture* shown) {
  platform::DisplayObject* frame = c.view.avatarimg;
  if (!frame) return;
  // The walk stops at the loaded picture, because those after it are newer and may still be
  // loading. With 3, 4 and 5 stacked, the arrival of 4 removes 3 and keeps 5.
  for (platform::DisplayObject* child : frame->children()) {
    if (child == shown) break;
    frame->removeChild(child);
    child->deleteLater();
  }
}

void AvatarGallery::avatarok() {
  const platform::FormVariables vars{{"id", "me"}, {"avatar", QString::number(avatarpos)}};
  c.api.call(
      "/persos/", "PUT", &vars, [this](const QByteArray& body) { avatarokComplete(body); }, "avatarok");
  c.showmenu();
  platform::setShown(c.view.avatar, false);
}

void AvatarGallery::avatarokComplete(const QByteArray&) {
  // The reply says nothing the gallery uses, readable or not.
  c.getMyPerso();
  platform::setShown(c.view.avatar, false);
  platform::setShown(c.view.menub, false);
  if (c.newPlayer.firstfight == 1)
    c.CreateFight(1);
  else
    // The menu already ran its start when the choice was sent; it only comes back into sight.
    platform::setShown(c.view.menub, true);
}

void AvatarGallery::avatarexit() {
  platform::setShown(c.view.avatar, false);
  c.showmenu();
}

}  // namespace character
