/*
 * Shows one character's details in a popup, from either of two sources. pdispdo reads the players
 * message the game already holds and fills the popup at once; pdispoff, pdispoff2 and dispGMem
 * send a request, and pdispoffdo fills the popup when the reply comes. Both paths share open,
 * place and fill. Each keeps the portrait it builds in its own pointer, and pdispExit drops both.
 */
#include "PlayerPopup.h"

#include "Fight.h"
#include "net/ApiClient.h"
#include "platform/ScreenBuilder.h"
#include "platform/Screens.h"
#include "platform/TextField.h"
#include "state/Session.h"
#include "ui/Perso.h"

namespace fight {

namespace {
constexpr qreal kPortraitX = 50, kPortraitY = 150, kPortraitScale = 1.5;

// Joins key and suffix before the lookup: "name" with "1" reads name1, and with "" it reads name.
QString field(const Json& record, const char* key, const char* suffix) {
  return json::text(json::at(record, (QByteArray(key) + suffix).constData()));
}
}  // namespace

PlayerPopup::PlayerPopup(Fight& fight) : f(fight) {}

void PlayerPopup::open(bool own) {
  const PlayerPopupView& v = f.context().view.popup;
  if (v.btnaddfriend) v.btnaddfriend->setVisible(!own);
  if (platform::DisplayObject* pdisp = v.pdisp) {
    pdisp->setVisible(true);
    pdisp->bringToFront();
  }
}

void PlayerPopup::place(ui::Perso* portrait) {
  platform::DisplayObject* pdisp = f.context().view.popup.pdisp;
  // The portrait is null when the context has no myImage callback; the texts are still filled in
  // then.
  if (!pdisp || !portrait) return;
  pdisp->addChild(portrait);
  portrait->setPos(kPortraitX, kPortraitY);
  portrait->setScaleXY(kPortraitScale, kPortraitScale);
}

void PlayerPopup::fill(const Json& r, const char* s) {
  // Base values are put in parentheses, so a str of 12 shows as (12), while gstr is shown plain.
  auto base = [&](const char* key) { return "(" + field(r, key, s) + ")"; };
  const PlayerPopupView& v = f.context().view.popup;
  const std::pair<platform::TextField*, QString> texts[] = {
      {v.nameg, field(r, "name", s)},
      {v.race, field(r, "race", s) + "( " + field(r, "align", s) + " " + field(r, "sex", s) + ")"},
      {v.level, field(r, "lev", s)},
      {v.str, base("str")},
      {v.gstr, field(r, "gstr", s)},
      {v.pint, base("int")},
      {v.pgint, field(r, "gint", s)},
      {v.dex, base("dex")},
      {v.gdex, field(r, "gdex", s)},
      {v.wis, base("wis")},
      {v.gwiz, field(r, "gwis", s)},
      {v.paction, base("action")},
      {v.pgaction, field(r, "gaction", s)},
      {v.pcons, base("con")},
      {v.pgcons, field(r, "gcon", s)}};
  for (const auto& [text, value] : texts)
    if (text) text->setText(value);
}

void PlayerPopup::pdispdo(const QString& side) {
  const bool mine = side == "P1";
  const bool seat1 = f.game().pp == "P1";
  // The side is relative to the player, the record's key to the seat. With pp "P2", side "P1"
  // gives true == false and picks "P2", the player's own record; side "P2" gives false == false
  // and picks "P1".
  const Json& record = json::at(f.game().allOP, (mine == seat1) ? "P1" : "P2");
  const Fight::Context& c = f.context();
  // A second press while open replaces the portrait rather than stacking one more.
  dropPortrait(conteneurImagePDI);
  open(mine);
  auto* portrait =
      new ui::Perso(json::at(record, "id"), json::text(json::at(record, "name")), json::text(json::at(record, "pimg")),
                    json::text(json::at(record, "lev")), nullptr, {c.loaders, c.web.myhost});
  conteneurImagePDI = portrait;
  place(portrait);
  fill(record, "");
}

void PlayerPopup::pdispoff(platform::PointerEvent&) { pdispoff2("me"); }

void PlayerPopup::pdispoff2(const QString& id) {
  // Kept for the reply, where it decides whether the popup shows the player's own character.
  askedFor_ = id;
  f.context().api.call(
      "/persos/players/?id=" + id, "GET", nullptr, [this](const QByteArray& b) { pdispoffdo(b); }, "pdispoff2");
}

void PlayerPopup::dispGMem() { pdispoff2(json::text(currpersoid)); }

void PlayerPopup::pdispoffdo(const QByteArray& body) {
  auto reply = json::parse(body);
  if (!reply) return;
  // An error reply ("unknown player") names no player: the popup stays closed.
  const Json& players = json::at(*reply, "players");
  if (!players.is_object()) return;
  const Fight::Context& c = f.context();
  const bool own = askedFor_ == QLatin1String("me") || askedFor_ == json::text(c.session.userid);
  open(own);
  // With no player picked, the portrait comes from the context and is not stored in myImage2, so
  // dropPortrait never deletes it.
  if (json::text(currpersoid).isEmpty()) {
    place(c.myImage ? c.myImage() : nullptr);
  } else {
    dropPortrait(myImage2);
    auto* portrait =
        new ui::Perso(currpersoid, field(players, "name", "1"), field(players, "pimg", "1"), field(players, "lev", "1"),
                      [this](platform::PointerEvent& e) { pdispoff(e); }, {c.loaders, c.web.myhost});
    myImage2 = portrait;
    place(portrait);
  }
  fill(players, "1");
}

void PlayerPopup::dropPortrait(QPointer<ui::Perso>& held) {
  platform::DisplayObject* pdisp = f.context().view.popup.pdisp;
  // A QPointer turns null if the portrait was destroyed elsewhere, and one that has left the popup
  // is only forgotten, not deleted.
  if (held && pdisp && pdisp->hasChild(held)) {
    ui::Perso* p = held.data();
    pdisp->removeChild(p);
    // Deletion waits for the event loop, so a portrait whose own press handler is still running is
    // not destroyed under it.
    p->deleteLater();
  }
  held = nullptr;
}

void PlayerPopup::pdispExit() {
  const Fight::Context& c = f.context();
  platform::setShown(c.view.popup.pdisp, false);
  dropPortrait(conteneurImagePDI);
  dropPortrait(myImage2);
  if (c.setPersoImg) c.setPersoImg();
}

}  // namespace fight
