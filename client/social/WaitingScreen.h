#pragma once
// The waiting screen `pvp`, shared by the versus queue and a fight proposal:
// its gear turns while it is up and its exit runs the leave of the flow that opened it.
#include "SocialView.h"

#include <functional>

namespace social {

class WaitingScreen {
 public:
  explicit WaitingScreen(const WaitingView& view);

  // Shows the screen over whatever is shown.
  void open(std::function<void()> leave);
  // Hides it, unwires the exit and stops the gear.
  void close();
  bool shown() const;

 private:
  WaitingView v;
  int exitClick_ = 0;
};

}  // namespace social
