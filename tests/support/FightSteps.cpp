/*
 * Takes a test through a fight on top of E2EFixture: prepare the sandbox, start the client, pass
 * the presentation screen, then press cards. Actions go through the client's view, while results
 * are checked against the commands the sandbox recorded. pressedMoves holds the expected side of
 * that comparison, so a test that presses a move on its own has to append it there.
 */
#include "FightSteps.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/SpriteItem.h"
#include "fight/Board.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "platform/Stage.h"
#include "rules/FightRules.h"

#include <QRegularExpression>

void FightSteps::slowNetwork() {
  f.fightDelayMs = 75;
  f.fightJitterMs = 25;
  // The game API and the web host as far away: their replies wait the whole round trip.
  f.options.replyDelayMs = 2 * f.fightDelayMs;
  f.options.replyJitterMs = 2 * f.fightJitterMs;
}

bool FightSteps::prepare(const QString& pseudo) {
  if (!f.startServer()) return false;
  f.knownDevice(pseudo);
  f.server->setTutorialDone(f.userId);
  return f.userId != 0;
}

bool FightSteps::startClient(const QSize& stage) {
  // The menu may be gone at once: the waiting game hides it.
  if (!f.startClient(stage) || !f.driver->waitShown("dialog.b1", true, 20000) || !f.driver->press("dialog.b1")) {
    f.failShot("fight-start");
    return false;
  }
  return true;
}

bool FightSteps::throughPresentation(int timeoutMs) {
  // Each of the three waits gets the full timeoutMs, so the whole step can take up to three times
  // as long.
  if (!waitFor([this] { return f.client->shown("versus") && f.client->shown("onfight"); }, "presentation", timeoutMs))
    return false;
  // The portraits come with the players message.
  if (!waitFor([this] { return count("players") > 0; }, "players", timeoutMs)) return false;
  if (!press("versus")) return false;
  return waitFor([this] { return !f.client->shown("versus") && f.client->fight().session().fighting(); }, "board",
                 timeoutMs);
}

bool FightSteps::computerGameWaiting(const QString& pseudo) {
  if (!prepare(pseudo)) return false;
  // arrange and dealToHand use this id, so they work only after this step.
  idg = f.server->startComputerGame(f.userId);
  return idg > 0;
}

bool FightSteps::enterFight(const QSize& stage) { return startClient(stage) && throughPresentation(); }

bool FightSteps::enterComputerFight(const QSize& stage) {
  return computerGameWaiting() && enterFight(stage) && waitPlayable();
}

bool FightSteps::waitPlayable(int timeoutMs) {
  return waitFor(
      [this] {
        const Json& set = f.client->fight().board().playable();
        return set.is_object() && !set.empty();
      },
      "playable", timeoutMs);
}

QStringList FightSteps::playableWith(int targets) const {
  QStringList out;
  const Json& set = f.client->fight().board().playable();
  if (!set.is_object()) return out;
  for (auto it = set.begin(); it != set.end(); ++it) {
    // A missing or non-array "tg" counts as no targets. Such cards are never returned, since 0 as
    // the argument means two or more: with target counts 0, 1 and 3, playableWith(0) gives only
    // the last card.
    const Json& tg = json::at(it.value(), "tg");
    const int n = tg.is_array() ? int(tg.size()) : 0;
    if (targets == 0 ? n >= 2 : n == targets) out << QString::fromStdString(it.key());
  }
  return out;
}

bool FightSteps::ready(const QString& cardName) const {
  cards::Item* c = f.client->cards().findItemGlobal(cardName);
  return c && c->state != 0 && c->boxMC && !c->boxMC->isRed;
}

bool FightSteps::playOneTargetCard(QString* played) {
  QString name;
  const bool found = waitFor(
      [&] {
        // The end of the fight also ends the wait. The name is then still empty, which makes the
        // method return false without a screenshot.
        if (f.client->shown("victory") || f.client->shown("loose")) return true;
        for (const QString& n : playableWith(1))
          if (ready(n)) {
            name = n;
            return true;
          }
        return false;
      },
      "one-target-card");
  if (!found || name.isEmpty()) return false;
  // Taken before the press, so an earlier play of the same card is not mistaken for this one.
  const int before = count("trydblclk/" + name);
  if (!pressCard(name)) return false;
  pressedMoves << "trydblclk/" + name;
  if (played) *played = name;
  return waitFor([&] { return count("trydblclk/" + name) > before; }, "trydblclk-sent", 10000);
}

bool FightSteps::pressCard(const QString& cardName) {
  platform::DisplayObject* box = f.driver->find("card:" + cardName);
  if (!box || !box->isShown()) return false;
  // The left half of the box: the eye icon sits at its right end.
  const QPointF at = box->mapToScene(QPointF(box->ownSize().width() * 0.25, box->ownSize().height() / 2));
  f.client->stage().pressAt(at);
  return true;
}

bool FightSteps::press(const QString& path) { return f.driver->press(path); }

bool FightSteps::eachMoveOnce() const {
  // The ending (/|$) makes whole command names match: "next" and "next/1" are moves, "nextcard" is
  // not. Other commands are ignored.
  static const QRegularExpression move("^(useitem|trydblclk|passer|next|goskipnext|waitnext|killme)(/|$)");
  const QStringList sent = commands().filter(move);
  // The lists must agree in order as well as content, so a move sent twice, lost or swapped fails.
  // Clearing the sandbox's records midway without clearing pressedMoves also breaks the match.
  if (sent == pressedMoves) return true;
  qWarning() << "moves pressed" << pressedMoves << "but the fight server received" << sent;
  return false;
}

QStringList FightSteps::commands() const { return f.server->recordedCommands(); }

int FightSteps::count(const QString& command) const { return int(commands().count(command)); }

bool FightSteps::waitCommand(const QString& command, int timeoutMs) const {
  // The command becomes part of a file name, so slashes are replaced: "useitem/I12/I40" gives
  // "command-useitem_I12_I40". A command recorded before the call satisfies the wait at once.
  return waitFor([&] { return commands().contains(command); }, "command-" + QString(command).replace('/', '_'),
                 timeoutMs);
}

bool FightSteps::arrange(const std::function<void(sandbox::FightRules&)>& change) const {
  return f.server->arrangeFight(idg, change);
}

QString FightSteps::dealToHand(int itemId) const {
  QString name;
  // The callback writes to the local `name`, so it has to run before arrange returns. If it does
  // not run, the name stays empty.
  arrange([&](sandbox::FightRules& r) {
    const sandbox::FightCard c = r.mint(1, itemId);
    r.arrange(1).hand.push_back(c);
    name = c.name();
  });
  return name;
}

bool FightSteps::waitFor(const std::function<bool()>& pred, const QString& shot, int timeoutMs) const {
  if (automation::Driver::waitUntil(pred, timeoutMs)) return true;
  f.failShot("fight-" + shot);
  return false;
}
