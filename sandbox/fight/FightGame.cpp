/*
 * Drives one fight between seats 1 and 2: it feeds real time to the rules, lets the computer move
 * and answers text commands. Clock ticks, commands and outside changes follow one pattern: tick()
 * brings the rules up to the present, the change is made, and afterChange() reports the end or
 * schedules the computer. Clients poll, so views_ remembers per seat what refreshme last reported.
 * shown_ remembers which cards a seat was last sent, and move() checks against it before a card is
 * played.
 */
#include "FightGame.h"

#include "FightReplies.h"
#include "catalogue/ItemRecord.h"

namespace sandbox {
namespace {

// Reports a change once: with now 5 and seen 3 it returns 1 and stores 5, so the next call returns
// 0 until the version moves again.
int flag(quint64 now, quint64& seen) {
  const bool changed = now != seen;
  seen = now;
  return changed ? 1 : 0;
}

}  // namespace

FightGame::FightGame(qint64 idg, std::unique_ptr<FightRules> rules, QObject* parent)
    : QObject(parent), idg_(idg), rules_(std::move(rules)) {
  if (rules_->seat(2).computer) computer_ = std::make_unique<ComputerPlayer>(2);
  clock_.setInterval(250);
  connect(&clock_, &QTimer::timeout, this, &FightGame::tick);
  computerTimer_.setSingleShot(true);
  computerTimer_.setInterval(kComputerDelayMs);
  // One firing gives the computer one act() call. If it is still the computer's turn afterwards,
  // afterChange() starts the timer again.
  connect(&computerTimer_, &QTimer::timeout, this, [this] {
    tick();
    if (computer_) computer_->act(*rules_);
    afterChange();
  });
  elapsed_.start();
  clock_.start();
  // Needed when the computer moves first: this schedules its opening move.
  afterChange();
}

void FightGame::tick() {
  const qint64 ms = elapsed_.restart();
  // restart() returns the time since the last call and resets it, so no stretch is counted twice
  // whoever calls tick(). A longer gap counts as one minute at most: after a 90 second stall the
  // rules advance by 60 seconds, which also keeps the value within int.
  if (!rules_->isOver()) rules_->advance(int(std::min<qint64>(ms, 60000)));
  afterChange();
}

void FightGame::afterChange() {
  if (rules_->isOver()) {
    clock_.stop();
    computerTimer_.stop();
    // Commands still reach this point after the end, so the flag keeps finished from being emitted
    // again.
    if (!reported_) {
      reported_ = true;
      emit finished(rules_->winner());
    }
    return;
  }
  // Without the isActive() test, every 250 ms clock tick would restart the delay and push the
  // computer's move back.
  if (computer_ && rules_->mover() == 2 && !computerTimer_.isActive()) computerTimer_.start();
}

std::string FightGame::handle(int seat, const QString& command) {
  // views_ and shown_ are indexed by seat - 1, so other numbers must not get past here.
  if (seat != 1 && seat != 2) return {};
  const QStringList parts = command.split('/');
  const QString name = parts.front();
  const QStringList args = parts.mid(1);
  const FightRules& r = *rules_;
  // Time is brought up to date before the command is read, so a reply or a move meets the board as
  // it stands now. "useitem/I12/x" arrives here as the name useitem with arguments I12 and x.
  tick();
  std::string line;
  if (name == QLatin1String("players"))
    line = replies::piece(replies::players(r, "players"));
  else if (name == QLatin1String("refreshme"))
    line = refreshme(seat);
  else if (name == QLatin1String("status"))
    line = replies::piece(replies::status(r, seat));
  else if (name == QLatin1String("OP"))
    line = replies::piece(replies::op(r, seat));
  else if (name == QLatin1String("myready"))
    line = cardList(seat, "myready", ShownCards::Place::Hand, r.seat(seat).hand);
  else if (name == QLatin1String("myinused"))
    line = cardList(seat, "myinused", ShownCards::Place::MyPlay, r.seat(seat).inPlay);
  else if (name == QLatin1String("yourinused"))
    line = cardList(seat, "yourinused", ShownCards::Place::TheirPlay, r.seat(otherSeat(seat)).inPlay);
  else if (name == QLatin1String("getplayable"))
    line = playable(seat);
  else if (name == QLatin1String("ontrans"))
    line = replies::piece(replies::ontrans(r, seat));
  else if (name == QLatin1String("getitem"))
    line = getItem(seat, args.value(0));
  else if (name == QLatin1String("getplayanim"))
    line = getPlayAnim(args);
  else
    move(seat, name, args);
  // Moves and unknown commands leave line empty and so send nothing back; a client sees the effect
  // of a move through its next refreshme.
  afterChange();
  return line.empty() ? line : line + "\n";
}

void FightGame::arrange(const std::function<void(FightRules&)>& change) {
  if (rules_->isOver()) return;
  tick();
  change(*rules_);
  afterChange();
}

std::string FightGame::cardList(int seat, const char* key, ShownCards::Place place,
                                const std::vector<FightCard>& cards) {
  // Recording the list is what later lets move() accept these cards, so a list sent without it
  // could not be played from.
  shown_[seat - 1].showList(place, cards);
  return replies::piece(replies::cardList(key, cards));
}

std::string FightGame::playable(int seat) {
  QStringList names;
  for (const auto& entry : rules_->playable(seat)) names << entry.first;
  shown_[seat - 1].showCards(*rules_, seat, names);
  return replies::piece(replies::playable(*rules_, seat));
}

// A card is played only from where the seat was last shown it: a second press
// sent before the board caught up with the first finds it moved or used.
bool FightGame::move(int seat, const QString& name, const QStringList& args) {
  FightRules& r = *rules_;
  const ShownCards& shown = shown_[seat - 1];
  // The argument count is tested before args is indexed, and the shown-card test comes before the
  // rules are asked, so a stale press never changes the fight.
  if (name == QLatin1String("useitem"))
    return args.size() >= 2 && shown.asShown(r, seat, args[0]) && r.useItem(seat, args[0], args[1]);
  if (name == QLatin1String("trydblclk"))
    return !args.isEmpty() && shown.asShown(r, seat, args[0]) && r.tryDblClk(seat, args[0]);
  if (name == QLatin1String("passer")) return r.pass(seat);
  if (name == QLatin1String("next")) return r.next(seat);
  if (name == QLatin1String("goskipnext")) return r.goSkipNext(seat);
  if (name == QLatin1String("waitnext")) return r.waitNext(seat);
  if (name == QLatin1String("killme")) {
    r.giveUp(seat);
    return true;
  }
  return false;
}

std::string FightGame::refreshme(int seat) {
  const FightRules& r = *rules_;
  const FightVersions& v = r.versions();
  SeatView& seen = views_[seat - 1];
  const size_t animCount = r.animations().size();
  Json m;
  m["rettype"] = "refreshme";
  // Has to be worked out before seen.any and seen.anims are updated below, or it would always be
  // 0.
  m["length"] = (v.any != seen.any || animCount != seen.anims) ? 1 : 0;
  seen.any = v.any;
  m["OP"] = flag(v.op, seen.op);
  m["myready"] = flag(v.hand[seat], seen.hand);
  m["myinused"] = flag(v.play[seat], seen.mine);
  m["yourinused"] = flag(v.play[otherSeat(seat)], seen.yours);
  if (r.isOver()) m["victory"] = seatName(r.winner()).toStdString();
  Json anims = Json::array();
  std::string line;
  // Sends what was added since this seat's last poll: with 3 seen and 5 present, entries 3 and 4
  // go out. Records for hidden cards become pieces of their own, placed ahead of the refreshme
  // piece.
  for (size_t i = seen.anims; i < animCount; ++i) {
    const FightAnim& a = r.animations()[i];
    const auto card = a.hiddenFrom == seat ? r.anyCard(a.d1) : std::nullopt;
    // A card the seat cannot find would only be looked up in its catalogue: send the record instead.
    if (card && a.t == QLatin1String("U"))
      line += replies::piece(replies::itemUseAnim(*card, a.d2));
    else
      anims.push_back(replies::animation(a));
  }
  seen.anims = animCount;
  m["animlist"] = anims;
  line += replies::piece(m);
  Json notes = Json::array();
  for (size_t i = seen.notes; i < r.notes().size(); ++i) {
    const FightNote& n = r.notes()[i];
    if (n.seat == 0 || n.seat == seat)
      notes.push_back(Json{{"dest", n.seat ? seatName(n.seat).toStdString() : "all"}, {"msg", n.text.toStdString()}});
  }
  // Moves past notes meant for the other seat too, so they are not examined again.
  seen.notes = r.notes().size();
  if (!notes.empty()) line += replies::piece(Json{{"rettype", "msglist"}, {"msglist", notes}});
  return line;
}

std::string FightGame::getItem(int seat, const QString& arg) {
  QString id = arg.trimmed();
  if (id.startsWith('I')) id.remove(0, 1);
  bool ok = false;
  const qint64 dbid = id.toLongLong(&ok);
  const auto card = ok ? rules_->anyCard(QStringLiteral("I") + QString::number(dbid)) : std::nullopt;
  const CatalogueItem* it = card ? rules_->item(card->itemId) : nullptr;
  if (!it) return replies::piece(Json{{"rettype", "getitem"}, {"error", "unknown card"}});
  return replies::piece(Json{{"rettype", "getitem"}, {"item", itemRecord(*it, rules_->seat(seat).profile.lang)}});
}

std::string FightGame::getPlayAnim(const QStringList& args) {
  // value() gives an empty string for a missing argument, so a short command needs no length
  // check. The second and third arguments are echoed back unchanged.
  const auto card = rules_->anyCard(args.value(0));
  if (!card) return replies::piece(Json{{"rettype", "getplayanim"}, {"error", "unknown card"}});
  return replies::piece(Json{{"rettype", "getplayanim"},
                             {"item", replies::cardRecord(*card)},
                             {"d1", args.value(1).toStdString()},
                             {"d2", args.value(2).toStdString()}});
}

}  // namespace sandbox
