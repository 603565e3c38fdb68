/*
 * Takes the player from the menu to the waiting screen and keeps asking the server for a game
 * until the wait ends. goVersus checks the level and opens the screen; the reply to the first
 * check decides whether to register and then starts the timer. The answer to a tick goes to the
 * context's checkExistGameComplete. The wait ends in doExitVersus, reached from the server's
 * answer to the exit button or from a call through Social.
 */
#include "VersusQueue.h"

#include "Social.h"
#include "WaitingScreen.h"
#include "layout/Durations.h"
#include "net/ApiClient.h"
#include "platform/Screens.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "text/Trad.h"

namespace social {

VersusQueue::VersusQueue(Social& social) : s(social) {}

// The timer's handler captures this, so the timer must be cleared before the object goes.
VersusQueue::~VersusQueue() { stopPoll(); }

bool VersusQueue::levelAllows(const QString& levelText) {
  bool ok = false;
  // " 2 " passes and so does "1.5"; "1", an empty field and "Level 2" do not.
  const double level = levelText.trimmed().toDouble(&ok);
  return ok && level > 1;
}

bool VersusQueue::asksRegistration(const Json& g) {
  if (g.is_null()) return false;
  if (g.is_boolean()) return g.get<bool>();
  if (g.is_number()) return g.get<double>() != 0;
  if (g.is_string()) return !g.get_ref<const std::string&>().empty();
  return true;  // any list or object, an empty one too
}

void VersusQueue::goVersus() {
  Social::Context& c = s.context();
  if (!levelAllows(c.view.level ? c.view.level->text() : QString())) {
    s.tell(c.view.menub, s.trad().text(Text::LevelTwoForVersus));
    return;
  }
  if (c.view.menub) c.view.menub->setVisible(false);
  s.waiting().open([this] { exitVersus(); });
  checkVersus();
}

void VersusQueue::checkVersus() {
  s.context().api.call(
      "/games/?id=me&type=versus", "GET", nullptr, [this](const QByteArray& b) { checkVersusComplete(b); },
      "checkVersus");
}

void VersusQueue::checkVersusComplete(const QByteArray& body) {
  if (body.isEmpty()) return;
  const auto reply = json::parse(body);
  if (!reply) return;
  // The registration is sent only when asked for, but the poll starts in both cases.
  if (asksRegistration(json::at(*reply, "gamespending"))) createVersus();
  // A second reply (a second press meanwhile) must not leave a timer nobody stops.
  stopPoll();
  my_timedCProcess = platform::Timers::setInterval(durations::kPendingGamePeriod, [this] { checkExistGame(); });
}

void VersusQueue::checkExistGame() {
  // Each answer that holds the game carries a fresh password for it: with two checks in
  // flight the game would be entered with the older one, which the fight server refuses.
  if (checking_) return;
  checking_ = true;
  s.context().api.call(
      "/games/?id=me", "GET", nullptr,
      [this](const QByteArray& body) {
        // Cleared on an answer whatever it contains, or no later tick of this poll would ask
        // again.
        checking_ = false;
        if (s.context().checkExistGameComplete) s.context().checkExistGameComplete(body);
      },
      "checkExistGame");
}

void VersusQueue::createVersus() {
  const platform::FormVariables vars{{"type", "versus"}, {"release", "101"}};
  s.context().api.call("/games/", "POST", &vars, nullptr, "createVersus");
}

void VersusQueue::exitVersus() {
  const platform::FormVariables vars{{"id", "me"}};
  s.context().api.call(
      "/games/", "DELETE", &vars, [this](const QByteArray& b) { exitVersusComplete(b); }, "exitVersus");
}

void VersusQueue::exitVersusComplete(const QByteArray& body) {
  // An empty reply leaves the screen, its exit and the poll as they are, so the exit can be
  // pressed again.
  if (!body.isEmpty()) doExitVersus();
}

void VersusQueue::doExitVersus() {
  stopPoll();
  Social::Context& c = s.context();
  if (c.view.menub) c.view.menub->setVisible(true);
  s.waiting().close();
}

void VersusQueue::stopPoll() {
  platform::Timers::clear(my_timedCProcess);
  my_timedCProcess = 0;
  checking_ = false;
}

}  // namespace social
