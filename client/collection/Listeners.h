#pragma once
// The handlers a screen attaches while it is open (its buttons and the stage's
// swipes), taken off together when it closes.
#include "platform/DisplayObject.h"
#include "platform/Stage.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace collection {

class Listeners {
 public:
  explicit Listeners(platform::Stage& stage) : stage_(stage) {}
  ~Listeners() { clear(); }
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;

  // Acts on press (pointer down), as every button of the game does.
  void onPress(platform::DisplayObject* control, std::function<void()> action);
  void onSwipe(platform::Stage::SwipeHandler handler);
  void clear();

 private:
  platform::Stage& stage_;
  std::vector<std::pair<QPointer<platform::DisplayObject>, int>> presses_;
  std::vector<int> swipes_;
};

}  // namespace collection
