/*
 * Walks blur and opacity by one step per frame tick and paints the glow on whatever glowtarget
 * points to at that moment, if it still exists.
 */
#include "GlowPulse.h"

#include "Random.h"
#include "platform/DisplayObject.h"
#include "platform/Filters.h"
#include "platform/Timers.h"

#include <algorithm>

GlowPulse::GlowPulse(platform::DisplayObject* target) : glowtarget(target) {}

// The ticker's callback holds this object, so it must go first.
GlowPulse::~GlowPulse() { platform::FrameTicker::remove(tick_); }

void GlowPulse::start() {
  if (!tick_) tick_ = platform::FrameTicker::add([this] { increaseGlow(); });
}

void GlowPulse::increaseGlow() {
  blurX = std::clamp(blurX + randomRange(-10, 10), 0.0, 255.0);
  blurY = std::clamp(blurY + randomRange(-10, 10), 0.0, 255.0);
  if (rising) {
    // Climbs to 17 steps (0.85), then falls to 1 (0.05) before turning again.
    ++alphaSteps_;
    if (alphaSteps_ > kTurnDownAbove) rising = false;
  } else {
    --alphaSteps_;
    if (alphaSteps_ < kTurnUpBelow) rising = true;
  }
  alpha = alphaSteps_ * kAlphaStep;
  if (glowtarget) platform::Filters::glow(glowtarget, QColor(255, 255, 255), blurX, blurY, alpha);
}
