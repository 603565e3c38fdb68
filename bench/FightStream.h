#pragma once
// Fight server lines for the fight benches, produced by the sandbox's own
// fight game: two computer players play, and seat 1 asks what the client asks
// on every refresh (refreshme, then the flagged lists, status and ontrans).
// Header only: every bench/*.cpp is a program of its own.
#include "fight/FightGame.h"
#include "fight/FightService.h"
#include "rules/ComputerPlayer.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QList>
#include <memory>

namespace benchdata {

inline sandbox::PlayerProfile fighter(qint64 userId) {
  sandbox::PlayerProfile p;
  p.userId = userId;
  p.name = QString("Fighter %1").arg(userId);
  p.pimg = QString("/image/portrait/%1.jpg").arg(userId);
  p.level = 3;
  p.race = "elf";
  p.align = "neutral";
  p.sex = "f";
  p.action = 6;
  // Every catalogue item twice: long hands and busy boards.
  qint64 dbid = userId * 1000;
  for (int copy = 0; copy < 2; ++copy)
    for (const sandbox::CatalogueItem& it : sandbox::catalogue()) p.deck.push_back({++dbid, it.id});
  return p;
}

inline std::unique_ptr<sandbox::FightGame> newGame(quint32 seed, int handSize = 8) {
  sandbox::FightRules::Setup setup;
  setup.handSize = handSize;
  auto rules = std::make_unique<sandbox::FightRules>(fighter(1), fighter(2), seed, setup);
  return std::make_unique<sandbox::FightGame>(seed, std::move(rules));
}

// One command of seat 1 and the line it gets back (empty when none).
inline QByteArray ask(sandbox::FightGame& game, const char* command) {
  return QByteArray::fromStdString(game.handle(1, QString::fromLatin1(command)));
}

// The answers to a full refresh, in the order the client asks, then the playable set.
inline QList<QByteArray> fullRefresh(sandbox::FightGame& game) {
  QList<QByteArray> lines;
  for (const char* c : {"status", "OP", "myready", "myinused", "yourinused", "ontrans", "getplayable"})
    lines << ask(game, c);
  return lines;
}

// At least minLines lines of play, game after game (seeds from firstSeed on).
inline QList<QByteArray> playStream(int minLines, quint32 firstSeed = 1) {
  QList<QByteArray> lines;
  for (quint32 seed = firstSeed; lines.size() < minLines; ++seed) {
    auto game = newGame(seed);
    sandbox::ComputerPlayer one(1), two(2);
    lines << ask(*game, "players") << fullRefresh(*game);
    for (int step = 0; step < 4000 && !game->rules().isOver() && lines.size() < minLines; ++step) {
      game->arrange([&](sandbox::FightRules& r) {
        if (!one.act(r) && !two.act(r)) r.advance(1000);
      });
      const QByteArray refresh = ask(*game, "refreshme");
      lines << refresh;
      const auto head = nlohmann::ordered_json::parse(refresh.left(refresh.indexOf('|')).toStdString(), nullptr, false);
      for (const char* flag : {"OP", "myready", "myinused", "yourinused"}) {
        if (!head.is_object() || head.value(flag, 0) != 1) continue;
        lines << ask(*game, flag);
        if (QByteArray(flag) == "yourinused") lines << ask(*game, "getplayable");
      }
      lines << ask(*game, "status") << ask(*game, "ontrans");
    }
    // The last refresh tells the result.
    lines << ask(*game, "refreshme");
  }
  lines.removeAll(QByteArray());
  return lines;
}

}  // namespace benchdata
