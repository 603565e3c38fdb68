#pragma once
// The pulsing white glow on the guild button, one step per frame tick. The
// guild screen moves it to the player's own portrait and back (glowtarget).
#include <QPointer>

namespace platform {
class DisplayObject;
}

class GlowPulse {
 public:
  explicit GlowPulse(platform::DisplayObject* glowtarget);
  ~GlowPulse();
  void start();
  void increaseGlow();

  QPointer<platform::DisplayObject> glowtarget;
  double blurX = 100, blurY = 100, alpha = 0;
  bool rising = true;

 private:
  int tick_ = 0;
};
