#include "GlowPulse.h"

#include "Gogogo.h"
#include "platform/DisplayObject.h"
#include "platform/Filters.h"
#include "platform/Timers.h"

#include <algorithm>

GlowPulse::GlowPulse(Gogogo& main) : m(main) {}

GlowPulse::~GlowPulse() { platform::FrameTicker::remove(tick_); }

void GlowPulse::start() {
  if (!tick_) tick_ = platform::FrameTicker::add([this] { increaseGlow(); });
}

void GlowPulse::increaseGlow() {
  blurX = std::clamp(blurX + m.randomRange(-10, 10), 0.0, 255.0);
  blurY = std::clamp(blurY + m.randomRange(-10, 10), 0.0, 255.0);
  if (rising) {
    alpha += 0.05;
    if (alpha > 0.8) rising = false;
  } else {
    alpha -= 0.05;
    if (alpha < 0.1) rising = true;
  }
  if (m.glowtarget) platform::Filters::glow(m.glowtarget, QColor(255, 255, 255), blurX, blurY, alpha);
}
