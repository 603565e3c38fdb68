#pragma once
// The portrait widget: a character's picture in the Persobck frame with its name,
// level and an optional green online mark. Built at scale 0.5; callers rescale it.
#include "platform/DisplayObject.h"
#include "net/WebAddress.h"
#include "platform/Json.h"

#include <QPointer>

namespace platform {
class Picture;
class TextField;
}  // namespace platform
namespace cache {
class NetClassFactory;
}

namespace ui {

class LabeledCircle;

// Where portraits come from: the web host, through one client's loaders.
struct PortraitSource {
  const cache::NetClassFactory& loaders;
  QString myhost;
};

class Perso : public platform::DisplayObject {
  Q_OBJECT
 public:
  static constexpr qreal kFrameSize = 210;

  // The picture is fetched from "http://" + myhost + pimg through the source's picture loader.
  // onclick1, when given, runs on a press anywhere on the widget.
  Perso(const Json& userid, const QString& pseudo, const QString& pimg, const QString& level,
        platform::PointerHandler onclick1, const PortraitSource& source, int online = 0);

  static QString pictureAddress(const QString& myhost, const QString& pimg) { return net::webAddress(myhost, pimg); }

  // Shows the green mark at the top right corner; a second call adds nothing.
  void setOnline();
  void setOffline();

  Json userid;
  int online = 0;
  qreal sc = 0.5;
  platform::Picture* picture = nullptr;
  platform::Picture* frame = nullptr;
  platform::TextField* libtxt = nullptr;
  platform::TextField* liblvl = nullptr;
  QPointer<LabeledCircle> circleOn;
  // Kept for the guild screen and the rankings; the widget does not use them.
  int lvl = 0;
  int master = 0;
  Json gid = 0;

 private:
  void loadPicture(const cache::NetClassFactory& loaders, const QString& address);
};

}  // namespace ui
