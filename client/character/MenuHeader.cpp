#include "MenuHeader.h"

#include "app/Gogogo.h"
#include "fight/Fight.h"
#include "platform/ScreenBuilder.h"
#include "platform/Stage.h"
#include "ui/LabeledCircle.h"
#include "ui/Perso.h"

namespace character {

MenuHeader::MenuHeader(Gogogo& main) : m(main) {}

void MenuHeader::getMyPerso() {
  dropFriendBadge();
  m.ApiCall(
      "/persos/?id=me", "GET", nullptr, [this](const QByteArray& b) { getMyPersoComplete(b); }, "getMyPerso");
}

void MenuHeader::getMyPersoComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  if (!reply || !reply->is_object()) return;
  const Json& r = *reply;
  m.setText("menub.player", json::text(json::at(r, "name")));
  m.setText("menub.xp", json::text(json::at(r, "xp")));
  m.setText("menub.level", json::text(json::at(r, "level")));
  m.setText("menub.gold", json::text(json::at(r, "balance")));
  m.setText("market.gold", json::text(json::at(r, "balance")));
  m.mypimg = json::text(json::at(r, "pimg"));
  m.guildid = json::at(r, "gl");
  m.guildlord = json::at(r, "gllord");
  m.guildartefact = json::at(r, "glartefact");
  m.guildartefactid = json::at(r, "glartid");
  m.guildreqid = json::at(r, "glreqid");
  m.guildreq = json::at(r, "glreq");
  m.myguild = !m.guildlord.is_null() && json::looseEqual(m.guildlord, m.userid) ? 1 : 0;

  platform::DisplayObject* menu = m.screen("menub");
  if (json::integer(json::at(r, "frreq")) > 0) {
    // Summaries asked for in quick succession answer one after the other: the later badge replaces the earlier.
    dropFriendBadge();
    if (platform::DisplayObject* b = m.ctl("menub.btnfriends"))
      m.LabeledCircleFrreq =
          new ui::LabeledCircle(20, json::text(json::at(r, "frreq")), b->x() + b->width() - 20, b->y() + 20, menu);
  }
  const Json& glreq = json::at(r, "glreq");
  if (!glreq.is_null() && json::truthy(glreq)) {
    if (m.LabeledCircleGlreq) delete m.LabeledCircleGlreq.data();
    if (platform::DisplayObject* b = m.ctl("menub.btnguilds"))
      m.LabeledCircleGlreq = new ui::LabeledCircle(20, "1", b->x() + b->width() - 30, b->y() + 30, menu);
  }
  setPersoMenu();
}

void MenuHeader::dropFriendBadge() {
  if (!m.LabeledCircleFrreq) return;
  delete m.LabeledCircleFrreq.data();
  m.LabeledCircleFrreq = nullptr;
}

void MenuHeader::setPersoMenu() {
  platform::DisplayObject* menu = m.screen("menub");
  if (m.myImage && m.myImage->parentObject() == menu) {
    delete m.myImage.data();
    m.myImage = nullptr;
  }
  m.whereiam = "menu";
  auto* perso = new ui::Perso(
      m.userid, m.text("menub.player"), m.mypimg, m.text("menub.level"),
      [this](platform::PointerEvent& e) { m.fight().pdispoff(e); }, m.myhost);
  menu->addChild(perso);
  perso->setScaleXY(1.3, 1.3);
  perso->setPos(510, (menu->ownSize().height() - m.myStageHeight) / 2.0 + 35);
  m.myImage = perso;
}

void MenuHeader::setPersoBag() {
  platform::DisplayObject* bag = m.screen("bag");
  if (!m.myImage || m.myImage->parentObject() == bag) return;
  m.whereiam = "bag";
  bag->addChild(m.myImage);
  m.myImage->setScaleXY(0.7, 0.7);
  m.myImage->setPos(1310, 35);
}

void MenuHeader::setPersoImg() {
  if (m.whereiam == "bag")
    setPersoBag();
  else
    setPersoMenu();
}

}  // namespace character
