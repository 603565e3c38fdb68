/*
 * Keeps the handle of each handler it attaches to a control or to the stage, so that clear can
 * detach exactly those and no others.
 */
#include "Listeners.h"

namespace collection {

void Listeners::onPress(platform::DisplayObject* control, std::function<void()> action) {
  if (!control) return;
  presses_.emplace_back(control, control->addPressHandler([action](platform::PointerEvent&) { action(); }));
}

void Listeners::onSwipe(platform::Stage::SwipeHandler handler) { swipes_.push_back(stage_.addSwipeHandler(handler)); }

void Listeners::clear() {
  // A control deleted meanwhile reads as null and is skipped.
  for (auto& [control, handle] : presses_)
    if (control) control->removeHandler(handle);
  presses_.clear();
  for (int handle : swipes_) stage_.removeSwipeHandler(handle);
  swipes_.clear();
}

}  // namespace collection
