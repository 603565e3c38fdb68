#pragma once
// The pulsing white glow on the guild button, one step per frame tick.

class Gogogo;

class GlowPulse {
 public:
  explicit GlowPulse(Gogogo& main);
  ~GlowPulse();
  void start();
  void increaseGlow();

  double blurX = 100, blurY = 100, alpha = 0;
  bool rising = true;

 private:
  Gogogo& m;
  int tick_ = 0;
};
