/*
 * Shows and hides the shared waiting screen; any of its three controls may be null and is then
 * skipped.
 */
#include "WaitingScreen.h"

#include "platform/Picture.h"
#include "platform/Screen.h"

namespace social {

WaitingScreen::WaitingScreen(const WaitingView& view) : v(view) {}

void WaitingScreen::open(std::function<void()> leave) {
  // Drops the exit handler of an earlier flow, so a press runs only the new leave.
  close();
  if (v.pvpexit)
    exitClick_ = v.pvpexit->addClickHandler([leave = std::move(leave)](platform::PointerEvent&) {
      if (leave) leave();
    });
  if (v.pvp) v.pvp->setVisible(true);
  if (v.pvpgear) v.pvpgear->play();
}

void WaitingScreen::close() {
  if (v.pvpexit) v.pvpexit->removeHandler(exitClick_);
  exitClick_ = 0;
  if (v.pvp) v.pvp->setVisible(false);
  if (v.pvpgear) v.pvpgear->stop();
}

bool WaitingScreen::shown() const { return v.pvp && v.pvp->isShown(); }

}  // namespace social
