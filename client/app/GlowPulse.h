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

  // The opacity moves in steps of 0.05 counted as whole steps: sixteen
  // additions of 0.05 in floating point overshoot 0.8, and the turn must come
  // at the first step past it (0.85), not at 0.8 itself.
  static constexpr double kAlphaStep = 0.05;
  static constexpr int kTurnDownAbove = 16;  // 0.8
  static constexpr int kTurnUpBelow = 2;     // 0.1

  QPointer<platform::DisplayObject> glowtarget;
  double blurX = 100, blurY = 100, alpha = 0;
  bool rising = true;

 private:
  int tick_ = 0;
  int alphaSteps_ = 0;
};
