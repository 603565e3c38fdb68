#include "PlayerPopup.h"

#include "app/Gogogo.h"
#include "character/MenuHeader.h"
#include "platform/DisplayObject.h"
#include "ui/Perso.h"

namespace fight {

namespace {
constexpr qreal kPortraitX = 50, kPortraitY = 150, kPortraitScale = 1.5;

QString field(const Json& record, const char* key, const char* suffix) {
  return json::text(json::at(record, (QByteArray(key) + suffix).constData()));
}
}  // namespace

PlayerPopup::PlayerPopup(Gogogo& main) : m(main) {}

void PlayerPopup::open() {
  if (platform::DisplayObject* pdisp = m.ctl("pdisp")) {
    pdisp->setVisible(true);
    pdisp->bringToFront();
  }
}

void PlayerPopup::place(ui::Perso* portrait) {
  platform::DisplayObject* pdisp = m.ctl("pdisp");
  if (!pdisp || !portrait) return;
  pdisp->addChild(portrait);
  portrait->setPos(kPortraitX, kPortraitY);
  portrait->setScaleXY(kPortraitScale, kPortraitScale);
}

void PlayerPopup::fill(const Json& r, const char* s) {
  auto base = [&](const char* key) { return "(" + field(r, key, s) + ")"; };
  m.setText("pdisp.nameg", field(r, "name", s));
  m.setText("pdisp.race", field(r, "race", s) + "( " + field(r, "align", s) + " " + field(r, "sex", s) + ")");
  m.setText("pdisp.level", field(r, "lev", s));
  m.setText("pdisp.str", base("str"));
  m.setText("pdisp.gstr", field(r, "gstr", s));
  m.setText("pdisp.pint", base("int"));
  m.setText("pdisp.pgint", field(r, "gint", s));
  m.setText("pdisp.dex", base("dex"));
  m.setText("pdisp.gdex", field(r, "gdex", s));
  m.setText("pdisp.wis", base("wis"));
  m.setText("pdisp.gwiz", field(r, "gwis", s));
  m.setText("pdisp.paction", base("action"));
  m.setText("pdisp.pgaction", field(r, "gaction", s));
  m.setText("pdisp.pcons", base("con"));
  m.setText("pdisp.pgcons", field(r, "gcon", s));
}

void PlayerPopup::pdispdo(const QString& side) {
  const bool mine = side == "P1";
  const bool seat1 = m.pp == "P1";
  const Json& record = json::at(m.allOP, (mine == seat1) ? "P1" : "P2");
  // A second press while open replaces the portrait rather than stacking one more.
  dropPortrait(conteneurImagePDI);
  open();
  auto* portrait =
      new ui::Perso(json::at(record, "id"), json::text(json::at(record, "name")), json::text(json::at(record, "pimg")),
                    json::text(json::at(record, "lev")), nullptr, m.myhost);
  conteneurImagePDI = portrait;
  place(portrait);
  fill(record, "");
}

void PlayerPopup::pdispoff(platform::PointerEvent&) { pdispoff2("me"); }

void PlayerPopup::pdispoff2(const QString& id) {
  m.ApiCall(
      "/persos/players/?id=" + id, "GET", nullptr, [this](const QByteArray& b) { pdispoffdo(b); }, "pdispoff2");
}

void PlayerPopup::dispGMem() { pdispoff2(json::text(m.currpersoid)); }

void PlayerPopup::pdispoffdo(const QByteArray& body) {
  auto reply = json::parse(body);
  if (!reply) return;
  // An error reply ("unknown player") names no player: the popup stays closed.
  const Json& players = json::at(*reply, "players");
  if (!players.is_object()) return;
  open();
  if (json::text(m.currpersoid).isEmpty()) {
    place(m.myImage);
  } else {
    dropPortrait(myImage2);
    auto* portrait = new ui::Perso(
        m.currpersoid, field(players, "name", "1"), field(players, "pimg", "1"), field(players, "lev", "1"),
        [this](platform::PointerEvent& e) { pdispoff(e); }, m.myhost);
    myImage2 = portrait;
    place(portrait);
  }
  fill(players, "1");
}

void PlayerPopup::dropPortrait(QPointer<ui::Perso>& held) {
  platform::DisplayObject* pdisp = m.ctl("pdisp");
  if (held && pdisp && pdisp->hasChild(held)) {
    ui::Perso* p = held.data();
    pdisp->removeChild(p);
    p->deleteLater();
  }
  held = nullptr;
}

void PlayerPopup::pdispExit() {
  m.show("pdisp", false);
  dropPortrait(conteneurImagePDI);
  dropPortrait(myImage2);
  m.header().setPersoImg();
}

}  // namespace fight
