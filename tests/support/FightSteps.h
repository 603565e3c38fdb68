#pragma once
// Steps of a fight journey over loopback, as the player sees and does them:
// a game waiting on the sandbox, the presentation screen, presses on the
// board, and what the fight server received.
#include "E2EFixture.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace sandbox {
class FightRules;
}

class FightSteps {
 public:
  explicit FightSteps(E2EFixture& fixture) : f(fixture) {}

  // A network of about 150 ms there and back, with jitter, for the next client
  // (its fight connection) and the sandbox (its HTTP replies): before prepare.
  void slowNetwork();
  // Sandbox up, a known device whose tutorial is done; no client yet.
  bool prepare(const QString& pseudo = "Tester");
  // Client started on the first run of this device, the download accepted.
  bool startClient(const QSize& stage = QSize(1334, 750));
  // The presentation screen came up and was dismissed with a press: the board is live.
  bool throughPresentation(int timeoutMs = 30000);

  // Entering a fight against the computer, in two steps so that a test can
  // change the game in between: the game waits on the sandbox (prepare, then
  // the game started, its id in idg); then the client starts and is taken
  // through the presentation screen.
  bool computerGameWaiting(const QString& pseudo = "Tester");
  bool enterFight(const QSize& stage = QSize(1334, 750));
  // Both, until the player may act.
  bool enterComputerFight(const QSize& stage = QSize(1334, 750));

  // The player may act: the board drew a playable set with at least one card.
  bool waitPlayable(int timeoutMs = 20000);
  // Cards of the current playable set with exactly `targets` targets (0: two or more).
  QStringList playableWith(int targets) const;
  // The card is on the board, uncoloured and not red: a press acts on it.
  bool ready(const QString& cardName) const;
  // Plays the first playable card that needs no choice once it is ready, and
  // waits for its move to reach the server; false when none comes (or the
  // fight has ended).
  bool playOneTargetCard(QString* played = nullptr);
  // A press on a card's box through the view, away from its eye icon.
  bool pressCard(const QString& cardName);
  // A press on a control through the view.
  bool press(const QString& path);

  // The moves the test's presses sent ("trydblclk/I12", "useitem/I12/I40", "passer"), in order.
  QStringList pressedMoves;
  // Each of them reached the fight server exactly once, and no other move did.
  bool eachMoveOnce() const;

  // Fight commands the sandbox received since its records were last cleared.
  QStringList commands() const;
  int count(const QString& command) const;
  bool waitCommand(const QString& command, int timeoutMs = 10000) const;

  // A new copy of the item in the player's hand (seat 1); its card name, empty when the game is not running.
  QString dealToHand(int itemId) const;
  // Changes the running game by hand on the sandbox.
  bool arrange(const std::function<void(sandbox::FightRules&)>& change) const;

  // Waits for a condition; on a time-out saves a screenshot named `shot`.
  bool waitFor(const std::function<bool()>& pred, const QString& shot, int timeoutMs = 20000) const;

  E2EFixture& f;
  qint64 idg = 0;
};
