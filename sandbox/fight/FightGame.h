#pragma once
// One running game on the fight server: the rules, the computer opponent, the
// clocks, and what each seat has already been told.
#include "ShownCards.h"
#include "rules/ComputerPlayer.h"
#include "rules/FightRules.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace sandbox {

class FightGame : public QObject {
  Q_OBJECT
 public:
  static constexpr int kComputerDelayMs = 400;

  FightGame(qint64 idg, std::unique_ptr<FightRules> rules, QObject* parent = nullptr);

  qint64 idg() const { return idg_; }
  const FightRules& rules() const { return *rules_; }
  // Handles one command of a seat; returns the line to send back (empty: no answer).
  std::string handle(int seat, const QString& command);
  // Changes the rules' state from outside (test knobs), then carries on as after a move.
  void arrange(const std::function<void(FightRules&)>& change);

 signals:
  void finished(int winnerSeat);

 private:
  struct SeatView {
    quint64 any = 0, op = 0, hand = 0, mine = 0, yours = 0;
    size_t anims = 0, notes = 0;
  };
  std::string refreshme(int seat);
  std::string getItem(int seat, const QString& arg);
  std::string getPlayAnim(const QStringList& args);
  std::string cardList(int seat, const char* key, ShownCards::Place place, const std::vector<FightCard>& cards);
  std::string playable(int seat);
  bool move(int seat, const QString& name, const QStringList& args);
  void tick();
  void afterChange();

  qint64 idg_;
  std::unique_ptr<FightRules> rules_;
  std::unique_ptr<ComputerPlayer> computer_;
  SeatView views_[2];
  ShownCards shown_[2];
  QTimer clock_, computerTimer_;
  QElapsedTimer elapsed_;
  bool reported_ = false;
};

}  // namespace sandbox
