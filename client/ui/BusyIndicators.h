#pragma once
// The two busy indicators over every screen: `mygear` while the client waits
// for the servers after an action of the player, `yougear` while it is the
// opponent's turn.
#include "platform/Picture.h"

#include <QPointer>

namespace ui {

struct BusyIndicators {
  QPointer<platform::Clip> mygear, yougear;

  static void run(platform::Clip* gear, bool running) {
    if (!gear) return;
    gear->setVisible(running);
    if (running)
      gear->play();
    else
      gear->stop();
  }
  // Stops and hides both.
  void clearGear() {
    run(mygear, false);
    run(yougear, false);
  }
};

}  // namespace ui
