/*
 * Turns the state of a fight into the JSON messages that one seat receives. The builders only read
 * FightRules and keep nothing between calls, so a message is as fresh as the rules at the moment
 * of the call. Whole messages name their kind under "rettype", while the card, player and
 * animation records nested in them do not. piece() comes last and makes the text that goes on the
 * wire.
 */
#include "FightReplies.h"

namespace sandbox::replies {
namespace {

std::string s(const QString& text) { return text.toStdString(); }

// The plain keys come from the profile and stay fixed, while the keys with a leading g are the
// seat's values in this fight. Life below zero is sent as 0, so a seat at -3 reads "glif": 0.
Json playerRecord(const FightRules& rules, int seat) {
  const FightSeat& st = rules.seat(seat);
  const PlayerProfile& p = st.profile;
  Json r;
  r["id"] = p.userId;
  r["name"] = s(p.name);
  r["pimg"] = s(p.pimg);
  r["lev"] = p.level;
  r["race"] = s(p.race);
  r["align"] = s(p.align);
  r["sex"] = s(p.sex);
  r["str"] = p.str;
  r["int"] = p.intel;
  r["dex"] = p.dex;
  r["wis"] = p.wis;
  r["action"] = p.action;
  r["con"] = p.con;
  r["gstr"] = st.str;
  r["gint"] = st.intel;
  r["gdex"] = st.dex;
  r["gwis"] = st.wis;
  r["gaction"] = st.actionPoints;
  r["gcon"] = st.con;
  r["glif"] = std::max(0, st.life);
  return r;
}

// Pictures of a transaction row: what attacks on the left, what is aimed at on the right.
// The board draws "small." pictures at 0.9 and the others at 0.29 in a 60 px row.
std::string targetPicture(const FightRules& rules, const QString& target) {
  // A target is either a player or the name of a card. A card with item id 12 gives
  // large.card12.jpg, and a name the rules cannot find gets the unknown picture instead of
  // failing.
  if (target == QLatin1String("P1") || target == QLatin1String("P2")) return "/image/trans/small." + s(target) + ".jpg";
  if (auto c = rules.anyCard(target)) return "/image/trans/large.card" + std::to_string(c->itemId) + ".jpg";
  return "/image/trans/large.unknown.jpg";
}

}  // namespace

Json players(const FightRules& rules, const char* rettype) {
  Json m;
  m["rettype"] = rettype;
  m["P1"] = playerRecord(rules, 1);
  m["P2"] = playerRecord(rules, 2);
  return m;
}

// The clocks are relative to the receiver but the player records are not: for seat 2, t1play is
// seat 2's clock while P1 is still seat 1.
Json op(const FightRules& rules, int seat) {
  Json m = players(rules, "OP");
  m["t1play"] = rules.clockSeconds(seat);
  m["t2play"] = rules.clockSeconds(otherSeat(seat));
  return m;
}

Json status(const FightRules& rules, int seat) {
  Json m;
  m["rettype"] = "status";
  // myplay is sent as a number and myturn as a boolean. Mover and turn owner are asked separately
  // because they can be different seats, and both go off once the game is over.
  m["myplay"] = rules.mover() == seat && !rules.isOver() ? 1 : 0;
  m["myturn"] = rules.turnOwner() == seat && !rules.isOver();
  m["hurry1"] = rules.hurrySeconds(seat);
  m["hurry2"] = rules.hurrySeconds(otherSeat(seat));
  return m;
}

Json cardRecord(const FightCard& c) { return Json{{"id", c.itemId}, {"dbid", c.dbid}}; }

Json cardList(const char* key, const std::vector<FightCard>& cards) {
  // Starting from an explicit array makes an empty list go out as [] and not as null.
  Json list = Json::array();
  for (const FightCard& c : cards) list.push_back(cardRecord(c));
  Json m;
  m["rettype"] = key;
  m[key] = list;
  return m;
}

Json playable(const FightRules& rules, int seat) {
  Json set = Json::object();
  for (const auto& [card, targets] : rules.playable(seat)) {
    Json tg = Json::array();
    for (const QString& t : targets) tg.push_back(s(t));
    set[s(card)] = Json{{"tg", tg}};
  }
  return Json{{"rettype", "getplayable"}, {"playable", set}};
}

Json ontrans(const FightRules& rules, int seat) {
  Json m;
  m["rettype"] = "ontrans";
  const TurnButton b = rules.button(seat);
  if (b != TurnButton::None) m["todo"] = Json{{"button", buttonName(b)}};
  Json rows = Json::array();
  if (const auto& tr = rules.pending()) {
    const CatalogueItem* it = rules.item(tr->card.itemId);
    // An item missing from the catalogue is drawn as an attack.
    const bool spell = it && it->type == QLatin1String("spell");
    rows.push_back(Json{{"img1", spell ? "/image/trans/large.spell.jpg" : "/image/trans/large.attack.jpg"},
                        {"id", tr->card.itemId},
                        {"img3", targetPicture(rules, tr->target)},
                        {"dbid", tr->card.dbid}});
  }
  m["transac"] = rows;
  return m;
}

Json animation(const FightAnim& a) {
  Json e;
  e["id"] = a.id;
  e["t"] = s(a.t);
  e["d1"] = s(a.d1);
  e["d2"] = s(a.d2);
  e["d3"] = s(a.d3);
  e["iditem"] = a.iditem;
  return e;
}

Json itemUseAnim(const FightCard& c, const QString& target) {
  // The client takes d1 as a display side without exchanging seats, and the user
  // is always the receiver's opponent.
  return Json{{"rettype", "getitemuseanim"}, {"item", cardRecord(c)}, {"d1", "P2"}, {"d2", s(target)}};
}

std::string piece(const Json& message) {
  // Invalid UTF-8 is replaced, because the default handler would throw in the middle of an answer.
  return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "|";
}

}  // namespace sandbox::replies
