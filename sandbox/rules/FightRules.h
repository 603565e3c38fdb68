#pragma once
// The rules of one fight between seat 1 and seat 2, without any network:
// turns, action points, clocks and hurry, card play, attacks that wait for the
// defender's answer, effects and the animations that show them. Deterministic
// for a seed; time only moves through advance().
#include "catalogue/Catalogue.h"
#include "rules/FightTypes.h"

#include <functional>
#include <optional>
#include <random>

namespace sandbox {

class FightRules {
 public:
  using ItemLookup = std::function<const CatalogueItem*(int itemId)>;
  struct Setup {
    bool tutorial = false;   // the scripted first fight: fireball in hand, dagger in play
    bool computer2 = false;  // seat 2 is played by the computer
    int life = 30;
    int clockSeconds = 900;
    int handSize = 5;
    ItemLookup items;  // empty: the sandbox catalogue
  };
  static constexpr int kHurryMs = 30000;

  FightRules(const PlayerProfile& p1, const PlayerProfile& p2, quint32 seed, Setup setup);

  // --- state
  const FightSeat& seat(int s) const { return seats_[s == 2 ? 1 : 0]; }
  int mover() const { return mover_; }          // who must act now
  int turnOwner() const { return turnOwner_; }  // whose turn it is
  bool isOver() const { return winner_ != 0; }
  int winner() const { return winner_; }
  const std::optional<FightTransaction>& pending() const { return pending_; }
  const std::vector<FightAnim>& animations() const { return anims_; }
  const std::vector<FightNote>& notes() const { return notes_; }
  const FightVersions& versions() const { return versions_; }
  bool tutorial() const { return setup_.tutorial; }
  int turnNumber() const { return turnCount_; }
  const CatalogueItem* item(int itemId) const;
  // The card of this name in a hand or in play, with the seat that holds it.
  std::optional<FightCard> findCard(const QString& name, int* holder = nullptr) const;
  // Any card dealt in this game, also one that was used up or destroyed.
  std::optional<FightCard> anyCard(const QString& name) const;
  int hurrySeconds(int s) const;
  int clockSeconds(int s) const;

  // --- what a seat may do now
  PlayableSet playable(int s) const;
  QStringList targetsOf(int s, const QString& cardName) const;
  TurnButton button(int s) const;

  // --- moves; false (and nothing changes) when the move is not allowed now
  bool useItem(int s, const QString& source, const QString& target);
  bool tryDblClk(int s, const QString& card);
  bool pass(int s);        // the defender accepts the pending attack
  bool next(int s);        // the turn owner ends the turn
  bool goSkipNext(int s);  // the turn owner, with nothing left to play, ends the turn
  bool waitNext(int s);    // the attacker ends the turn once the defender has answered
  void giveUp(int s);
  void advance(int ms);

  // Deterministic choice for the computer player.
  int randomBelow(int n);

  // --- positions arranged by hand (the sandbox's test knobs)
  // The seat to change directly; every change counter moves, so both seats are told.
  FightSeat& arrange(int s);
  // A new copy of an item, known to the game and held by nobody yet.
  FightCard mint(int s, int itemId) { return synthesize(s, itemId); }

 private:
  FightSeat& seatRef(int s) { return seats_[s == 2 ? 1 : 0]; }
  void deal(int s, const PlayerProfile& p);
  void setUpTutorial();
  void startTurn(int s, bool draw);
  void endTurn();
  void setMover(int s);
  void resolvePending(bool parried);
  void applyEffects(int source, const CatalogueItem& it, const QString& target, bool halved);
  void applyStat(int s, const QString& kind, int amount);
  void damageSeat(int victim, int raw, bool halved);
  bool removeFromPlay(const QString& cardName, FightCard* removed = nullptr, int* owner = nullptr);
  bool isHostile(int s, const CatalogueItem& it, const QString& target) const;
  bool canParry(int s, const FightCard& card) const;
  QStringList effectTargets(int s, const CatalogueItem& it) const;
  void anim(const QString& t, const QString& d1, const QString& d2, const QString& d3, int iditem = 0,
            int hiddenFrom = 0);
  void note(int s, const QString& text) { notes_.push_back({s, text}); }
  void changed(bool op, int handSeat = 0, int playSeat = 0);
  void finish(int winner);
  int maxActions(int s) const;
  int rawDamage(int source, const CatalogueItem& it, int amount) const;
  FightCard synthesize(int s, int itemId);

  Setup setup_;
  FightSeat seats_[2];
  std::mt19937 rng_;
  int mover_ = 1, turnOwner_ = 1, winner_ = 0;
  int turnCount_ = 0;
  std::optional<FightTransaction> pending_;
  std::vector<FightAnim> anims_;
  std::vector<FightNote> notes_;
  std::vector<FightCard> registry_;
  int synthesized_ = 0;
  FightVersions versions_;
};

}  // namespace sandbox
