#include "FightClocks.h"

#include "Board.h"
#include "ClockText.h"
#include "layout/Durations.h"
#include "Fight.h"
#include "app/Gogogo.h"
#include "platform/DisplayObject.h"
#include "platform/Picture.h"

#include <limits>

namespace fight {

namespace {
// The server's figures may be anything; a counter at the bottom of the range stays there.
void countDown(long long& seconds) {
  if (seconds > std::numeric_limits<long long>::min()) --seconds;
}
}  // namespace

FightClocks::FightClocks(Gogogo& main, Fight& fight) : m(main), f(fight) {}

void FightClocks::placeAtClock(const char* marker, int side, bool centre) {
  platform::DisplayObject* obj = m.ctl(QString("onfight.") + marker);
  platform::DisplayObject* clock = m.ctl(side == 1 ? "onfight.time1" : "onfight.time2");
  if (!obj || !clock) return;
  obj->setX(clock->x() + (centre ? clock->width() / 2 : 0));
}

void FightClocks::doRefreshStatusComplete(const Json& message) {
  const bool myplay = json::isOne(json::at(message, "myplay"));
  if (myplay) {
    if (m.yougear) {
      m.yougear->setVisible(false);
      m.yougear->stop();
    }
    m.show("onfight.turn1");
    m.show("onfight.turn2", false);
  } else {
    if (m.yougear) {
      m.yougear->setVisible(true);
      m.yougear->play();
    }
    m.show("onfight.turn2");
    m.show("onfight.turn1", false);
  }
  placeAtClock("greenl", json::truthy(json::at(message, "myturn")) ? 1 : 2, true);
  // As sent: the server already gives them by display side.
  hurry1 = json::integer(json::at(message, "hurry1"));
  hurry2 = json::integer(json::at(message, "hurry2"));
  placeAtClock("bluel", myplay ? 1 : 2, false);
  f.board().countBoardReply();
}

bool FightClocks::sideOneActs() const {
  platform::DisplayObject* turn1 = m.ctl("onfight.turn1");
  return turn1 && turn1->isVisible();
}

void FightClocks::refreshTimer() {
  m.setText("onfight.time1", timeToString(t1play));
  m.setText("onfight.time2", timeToString(t2play));
  countDown(sideOneActs() ? t1play : t2play);
  setHurry();
}

void FightClocks::setHurry() {
  const bool one = sideOneActs();
  long long& running = one ? hurry1 : hurry2;
  (one ? hurry2 : hurry1) = durations::kHurrySeconds;
  countDown(running);
  platform::DisplayObject* clock = m.ctl(one ? "onfight.time1" : "onfight.time2");
  if (platform::DisplayObject* bar = m.ctl("onfight.bluel"))
    bar->setWidth(hurryBarWidth(running, clock ? clock->width() : 0));
}

void FightClocks::showOpponentActing() {
  m.show("onfight.turn2");
  m.show("onfight.turn1", false);
  hurry1 = durations::kHurrySeconds;
  placeAtClock("bluel", 2, false);
  setHurry();
}

void FightClocks::setClocks(long long side1, long long side2) {
  t1play = side1;
  t2play = side2;
}

}  // namespace fight
