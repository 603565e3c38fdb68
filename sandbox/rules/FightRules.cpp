#include "FightRules.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kFireballItem = 1;
constexpr int kDaggerItem = 2;
constexpr qint64 kSynthesizedBase = 800000000;
const int kStarterItems[] = {1, 2, 24, 28, 3, 5, 21, 12, 32, 18, 20, 8};

bool isStat(const QString& kind) {
  static const QStringList stats = {"CONS", "INT", "WIZ", "DEX", "STR", "LIF", "ACTION", "TIME"};
  return stats.contains(kind);
}

bool isHarmful(const CardEffect& e) {
  return e.kind == QLatin1String("DMG") || e.kind == QLatin1String("BURST") || e.kind == QLatin1String("STEAL") ||
         (isStat(e.kind) && e.amount < 0);
}

int seatOf(const QString& name) {
  if (name == QLatin1String("P1")) return 1;
  if (name == QLatin1String("P2")) return 2;
  return 0;
}

const FightCard* findIn(const std::vector<FightCard>& cards, const QString& name) {
  for (const FightCard& c : cards)
    if (c.name() == name) return &c;
  return nullptr;
}

}  // namespace

FightRules::FightRules(const PlayerProfile& p1, const PlayerProfile& p2, quint32 seed, Setup setup)
    : setup_(std::move(setup)), rng_(seed) {
  if (!setup_.items) setup_.items = [](int id) { return findItem(id); };
  deal(1, p1);
  deal(2, p2);
  seatRef(2).computer = setup_.computer2;
  if (setup_.tutorial) setUpTutorial();
  changed(true, 1, 1);
  changed(false, 2, 2);
  startTurn(1, false);
}

const CatalogueItem* FightRules::item(int itemId) const { return setup_.items(itemId); }

int FightRules::randomBelow(int n) {
  if (n <= 1) return 0;
  return int(rng_() % quint32(n));
}

FightSeat& FightRules::arrange(int s) {
  changed(true, 1, 1);
  changed(false, 2, 2);
  return seatRef(s);
}

// --- setting up

void FightRules::deal(int s, const PlayerProfile& p) {
  FightSeat& st = seatRef(s);
  st.profile = p;
  st.str = p.str;
  st.intel = p.intel;
  st.dex = p.dex;
  st.wis = p.wis;
  st.con = p.con;
  st.actionBase = std::max(1, p.action);
  st.life = setup_.life;
  st.clockMs = setup_.clockSeconds * 1000;
  st.hurryMs = kHurryMs;
  std::vector<FightCard> cards;
  for (const DeckCard& dc : p.deck) {
    const QString name = QStringLiteral("I") + QString::number(dc.dbid);
    if (dc.dbid <= 0 || !item(dc.itemId) || anyCard(name)) continue;
    FightCard c{dc.dbid, dc.itemId, 0};
    cards.push_back(c);
    registry_.push_back(c);
  }
  if (cards.empty())
    for (int id : kStarterItems)
      if (item(id)) cards.push_back(synthesize(s, id));
  for (int i = int(cards.size()) - 1; i > 0; --i) std::swap(cards[i], cards[randomBelow(i + 1)]);
  const int n = std::min<int>(setup_.handSize, int(cards.size()));
  st.hand.assign(cards.begin(), cards.begin() + n);
  st.drawPile.assign(cards.begin() + n, cards.end());
}

FightCard FightRules::synthesize(int s, int itemId) {
  FightCard c{kSynthesizedBase + s * 100000 + (++synthesized_), itemId, 0};
  registry_.push_back(c);
  return c;
}

// The lesson expects the fireball as the only card in hand and a dagger as the
// only card in play; two dagger blows after the fireball must win.
void FightRules::setUpTutorial() {
  FightSeat& me = seatRef(1);
  auto takeItem = [&](int itemId) -> std::optional<FightCard> {
    for (auto* pile : {&me.hand, &me.drawPile})
      for (auto it = pile->begin(); it != pile->end(); ++it)
        if (it->itemId == itemId) {
          FightCard c = *it;
          pile->erase(it);
          return c;
        }
    if (!item(itemId)) return std::nullopt;
    return synthesize(1, itemId);
  };
  auto fireball = takeItem(kFireballItem);
  auto dagger = takeItem(kDaggerItem);
  me.drawPile.insert(me.drawPile.begin(), me.hand.begin(), me.hand.end());
  me.hand.clear();
  if (fireball) me.hand.push_back(*fireball);
  if (dagger) me.inPlay.push_back(*dagger);
  FightSeat& foe = seatRef(2);
  foe.con = 10;
  int life = 0;
  if (fireball)
    for (const CardEffect& e : item(fireball->itemId)->effects)
      if (e.kind == QLatin1String("DMG")) life += rawDamage(1, *item(fireball->itemId), e.amount);
  if (dagger)
    for (const CardEffect& e : item(dagger->itemId)->effects)
      if (e.kind == QLatin1String("DMG")) life += 2 * rawDamage(1, *item(dagger->itemId), e.amount);
  foe.life = std::max(1, life);
}

// --- turns

int FightRules::maxActions(int s) const {
  const int base = seat(s).actionBase;
  return (setup_.tutorial && s == 1) ? std::max(base, 6) : base;
}

void FightRules::startTurn(int s, bool draw) {
  turnOwner_ = s;
  ++turnCount_;
  FightSeat& st = seatRef(s);
  st.actionPoints = maxActions(s);
  for (FightCard& c : st.inPlay) {
    const CatalogueItem* it = item(c.itemId);
    c.usesLeft = std::max(1, it ? it->nbuse : 1);
  }
  changed(true, 0, s);
  if (draw) {
    if (!st.drawPile.empty()) {
      st.hand.push_back(st.drawPile.front());
      st.drawPile.erase(st.drawPile.begin());
      changed(false, s, 0);
    } else if (!setup_.tutorial) {
      // An empty deck wears its owner down.
      applyStat(s, "LIF", -1);
      if (isOver()) return;
    }
  }
  note(0, st.profile.name + ": your move");
  setMover(s);
}

void FightRules::endTurn() {
  if (isOver()) return;
  pending_.reset();
  startTurn(otherSeat(turnOwner_), true);
}

void FightRules::setMover(int s) {
  mover_ = s;
  seatRef(1).hurryMs = kHurryMs;
  seatRef(2).hurryMs = kHurryMs;
  ++versions_.any;
}

void FightRules::finish(int w) {
  if (winner_) return;
  winner_ = w;
  pending_.reset();
  note(0, seat(w).profile.name + " wins");
  changed(true);
}

void FightRules::changed(bool op, int handSeat, int playSeat) {
  ++versions_.any;
  if (op) ++versions_.op;
  if (handSeat) ++versions_.hand[handSeat];
  if (playSeat) ++versions_.play[playSeat];
}

void FightRules::anim(const QString& t, const QString& d1, const QString& d2, const QString& d3, int iditem,
                      int hiddenFrom) {
  anims_.push_back(FightAnim{int(anims_.size()) + 1, t, d1, d2, d3, iditem, hiddenFrom});
  ++versions_.any;
}

// --- looking things up

std::optional<FightCard> FightRules::findCard(const QString& name, int* holder) const {
  for (int s : {1, 2}) {
    const FightCard* c = findIn(seat(s).hand, name);
    if (!c) c = findIn(seat(s).inPlay, name);
    if (c) {
      if (holder) *holder = s;
      return *c;
    }
  }
  return std::nullopt;
}

std::optional<FightCard> FightRules::anyCard(const QString& name) const {
  if (const FightCard* c = findIn(registry_, name)) return *c;
  return std::nullopt;
}

int FightRules::hurrySeconds(int s) const { return (std::max(0, seat(s).hurryMs) + 999) / 1000; }
int FightRules::clockSeconds(int s) const { return (std::max(0, seat(s).clockMs) + 999) / 1000; }

// --- what may be played

bool FightRules::canParry(int s, const FightCard& card) const {
  const CatalogueItem* it = item(card.itemId);
  return it && it->type == QLatin1String("shield") && card.usesLeft > 0 && findIn(seat(s).inPlay, card.name());
}

QStringList FightRules::effectTargets(int s, const CatalogueItem& it) const {
  QStringList out;
  auto add = [&](const QString& n) {
    if (!out.contains(n)) out << n;
  };
  auto addCards = [&](int owner) {
    for (const FightCard& c : seat(owner).inPlay) add(c.name());
  };
  const int foe = otherSeat(s);
  for (const CardEffect& e : it.effects) {
    const bool harm = isHarmful(e);
    if (e.kind == QLatin1String("BURSTALL")) {
      add(seatName(foe));
    } else if (e.target == QLatin1String("opponent")) {
      add(seatName(foe));
    } else if (e.target == QLatin1String("self")) {
      add(seatName(s));
    } else if (e.target == QLatin1String("card")) {
      addCards(harm ? foe : s);
    } else {
      add(seatName(harm ? foe : s));
      addCards(harm ? foe : s);
    }
  }
  if (it.effects.empty()) add(seatName(s));
  // Among several targets a player can only press a card, so a seat is offered
  // alone or not at all: cards in play stand between a weapon and their owner.
  if (out.size() > 1) {
    QStringList cards;
    for (const QString& n : out)
      if (!seatOf(n)) cards << n;
    out = cards.isEmpty() ? QStringList{out.front()} : cards;
  }
  return out;
}

QStringList FightRules::targetsOf(int s, const QString& cardName) const {
  if (isOver() || s != mover_) return {};
  int holder = 0;
  auto card = findCard(cardName, &holder);
  if (!card || holder != s) return {};
  const CatalogueItem* it = item(card->itemId);
  if (!it) return {};
  if (pending_) return canParry(s, *card) ? QStringList{pending_->card.name()} : QStringList{};
  const FightSeat& me = seat(s);
  if (findIn(me.hand, cardName)) {
    if (it->action > me.actionPoints) return {};
    if (it->type != QLatin1String("spell")) return {seatName(s)};
    return effectTargets(s, *it);
  }
  if (card->usesLeft <= 0 || me.actionPoints < 1 || it->effects.empty()) return {};
  return effectTargets(s, *it);
}

PlayableSet FightRules::playable(int s) const {
  PlayableSet set;
  if (isOver() || s != mover_) return set;
  for (const auto* pile : {&seat(s).hand, &seat(s).inPlay})
    for (const FightCard& c : *pile) {
      QStringList tg = targetsOf(s, c.name());
      if (!tg.isEmpty()) set.emplace_back(c.name(), tg);
    }
  return set;
}

TurnButton FightRules::button(int s) const {
  if (isOver()) return TurnButton::None;
  if (pending_) {
    if (s == mover_) return TurnButton::Skip;
    return pending_->endTurnAfter ? TurnButton::None : TurnButton::WaitNext;
  }
  if (s != mover_ || s != turnOwner_) return TurnButton::None;
  return playable(s).empty() ? TurnButton::GoSkipNext : TurnButton::Next;
}

bool FightRules::isHostile(int s, const CatalogueItem& it, const QString& target) const {
  const int foe = otherSeat(s);
  if (seatOf(target) == foe) return true;
  int holder = 0;
  if (findCard(target, &holder) && holder == foe) return true;
  for (const CardEffect& e : it.effects)
    if (e.target == QLatin1String("opponent") || e.kind == QLatin1String("BURSTALL")) return true;
  return false;
}

// --- moves

bool FightRules::useItem(int s, const QString& source, const QString& target) {
  if (!targetsOf(s, source).contains(target)) return false;
  FightSeat& me = seatRef(s);
  const FightCard card = *findCard(source);
  const CatalogueItem& it = *item(card.itemId);
  auto inPlay =
      std::find_if(me.inPlay.begin(), me.inPlay.end(), [&](const FightCard& c) { return c.name() == source; });
  if (pending_) {  // a parry with a shield
    --inPlay->usesLeft;
    anim("U", source, target, target, it.id);
    applyEffects(s, it, seatName(s), false);
    changed(true, 0, s);
    if (!isOver()) resolvePending(true);
    return true;
  }
  const bool fromHand = inPlay == me.inPlay.end();
  if (fromHand) {
    me.actionPoints -= it.action;
    me.hand.erase(std::find_if(me.hand.begin(), me.hand.end(), [&](const FightCard& c) { return c.name() == source; }));
    changed(true, s, 0);
    if (it.type != QLatin1String("spell")) {
      FightCard placed = card;
      placed.usesLeft = std::max(1, it.nbuse);
      me.inPlay.push_back(placed);
      anim("P", source, seatName(s), "hand", it.id);
      changed(false, 0, s);
      return true;
    }
  } else {
    me.actionPoints -= 1;
    --inPlay->usesLeft;
    changed(true, 0, s);
  }
  // A spell straight from the hand was never in the opponent's lists.
  anim("U", source, target, target, it.id, fromHand ? otherSeat(s) : 0);
  if (isHostile(s, it, target)) {
    pending_ = FightTransaction{s, card, target, false};
    setMover(otherSeat(s));
    return true;
  }
  applyEffects(s, it, target, false);
  return true;
}

bool FightRules::tryDblClk(int s, const QString& card) {
  const QStringList tg = targetsOf(s, card);
  return tg.size() == 1 && useItem(s, card, tg.front());
}

bool FightRules::pass(int s) {
  if (isOver() || !pending_ || s != mover_) return false;
  resolvePending(false);
  return true;
}

bool FightRules::next(int s) {
  if (isOver() || pending_ || s != mover_ || s != turnOwner_) return false;
  endTurn();
  return true;
}

bool FightRules::goSkipNext(int s) { return next(s); }

bool FightRules::waitNext(int s) {
  if (isOver() || !pending_ || pending_->attacker != s || pending_->endTurnAfter) return false;
  pending_->endTurnAfter = true;
  ++versions_.any;
  return true;
}

void FightRules::giveUp(int s) {
  if (!isOver() && (s == 1 || s == 2)) finish(otherSeat(s));
}

void FightRules::advance(int ms) {
  while (ms > 0 && !isOver()) {
    // The lesson explains every control before the player acts: its player's clocks wait.
    if (setup_.tutorial && mover_ == 1) return;
    FightSeat& m = seatRef(mover_);
    const int step = std::max(0, std::min({ms, m.clockMs, m.hurryMs}));
    m.clockMs -= step;
    m.hurryMs -= step;
    ms -= step;
    if (m.clockMs <= 0) {
      finish(otherSeat(mover_));
    } else if (m.hurryMs <= 0) {
      if (pending_)
        resolvePending(false);
      else
        endTurn();
    }
  }
}

// --- effects

void FightRules::resolvePending(bool parried) {
  const FightTransaction tr = *pending_;
  pending_.reset();
  ++versions_.any;
  if (const CatalogueItem* it = item(tr.card.itemId)) applyEffects(tr.attacker, *it, tr.target, parried);
  if (isOver()) return;
  if (tr.endTurnAfter && turnOwner_ == tr.attacker)
    endTurn();
  else
    setMover(turnOwner_);
}

int FightRules::rawDamage(int source, const CatalogueItem& it, int amount) const {
  const bool magic = it.type == QLatin1String("spell") || it.type == QLatin1String("artefact");
  const int stat = magic ? seat(source).intel : seat(source).str;
  return std::max(0, std::abs(amount) + (stat - 10) / 3);
}

void FightRules::damageSeat(int victim, int raw, bool halved) {
  FightSeat& v = seatRef(victim);
  const int blocked = halved ? (raw + 1) / 2 : 0;
  const int armour = std::max(0, (v.con - 10) / 3);
  const int dealt = std::max(0, raw - blocked - armour);
  const int prevented = raw - dealt;
  if (dealt > 0) {
    v.life -= dealt;
    anim("E", "DMG", seatName(victim), QString::number(-dealt));
  }
  if (prevented > 0) anim("E", "DMG", seatName(victim), QString::number(prevented));
  changed(true);
  if (v.life <= 0) finish(otherSeat(victim));
}

void FightRules::applyStat(int s, const QString& kind, int amount) {
  FightSeat& st = seatRef(s);
  auto bump = [&](int& v) { v = std::max(0, v + amount); };
  if (kind == QLatin1String("STR"))
    bump(st.str);
  else if (kind == QLatin1String("INT"))
    bump(st.intel);
  else if (kind == QLatin1String("DEX"))
    bump(st.dex);
  else if (kind == QLatin1String("WIZ"))
    bump(st.wis);
  else if (kind == QLatin1String("CONS"))
    bump(st.con);
  else if (kind == QLatin1String("ACTION"))
    bump(st.actionPoints);
  else if (kind == QLatin1String("TIME"))
    st.clockMs = std::max(1000, st.clockMs + amount * 1000);
  else if (kind == QLatin1String("LIF"))
    st.life += amount;
  else
    return;
  anim("E", kind, seatName(s), QString::number(amount));
  changed(true);
  if (st.life <= 0) finish(otherSeat(s));
}

bool FightRules::removeFromPlay(const QString& cardName, FightCard* removed, int* owner) {
  for (int s : {1, 2}) {
    auto& pile = seatRef(s).inPlay;
    auto it = std::find_if(pile.begin(), pile.end(), [&](const FightCard& c) { return c.name() == cardName; });
    if (it == pile.end()) continue;
    if (removed) *removed = *it;
    if (owner) *owner = s;
    pile.erase(it);
    changed(false, 0, s);
    return true;
  }
  return false;
}

void FightRules::applyEffects(int source, const CatalogueItem& it, const QString& target, bool halved) {
  for (const CardEffect& e : it.effects) {
    if (isOver()) return;
    const QString where = e.target == QLatin1String("opponent") ? seatName(otherSeat(source))
                          : e.target == QLatin1String("self")   ? seatName(source)
                                                                : target;
    const int victim = seatOf(where);
    int owner = 0;
    const bool onCard = !victim && findCard(where, &owner) && findIn(seat(owner).inPlay, where);
    if (e.kind == QLatin1String("DMG")) {
      if (victim)
        damageSeat(victim, rawDamage(source, it, e.amount), halved);
      else if (onCard && !halved && removeFromPlay(where))
        anim("E", "BURST", where, "");
    } else if (e.kind == QLatin1String("BURST")) {
      if (onCard && removeFromPlay(where)) anim("E", "BURST", where, "");
    } else if (e.kind == QLatin1String("BURSTALL")) {
      for (int s : {1, 2}) {
        seatRef(s).inPlay.clear();
        changed(false, 0, s);
      }
      anim("E", "BURSTALL", "", "");
    } else if (e.kind == QLatin1String("STEAL")) {
      FightCard stolen;
      if (onCard && owner != source && removeFromPlay(where, &stolen)) {
        stolen.usesLeft = 0;  // usable from its new owner's next turn
        seatRef(source).inPlay.push_back(stolen);
        changed(false, 0, source);
        anim("E", "STEAL", seatName(source), where);
      }
    } else if (isStat(e.kind)) {
      const int s = victim ? victim : owner;
      const int amount = halved ? e.amount / 2 : e.amount;
      if (s && amount != 0) applyStat(s, e.kind, amount);
    }
  }
}

}  // namespace sandbox
