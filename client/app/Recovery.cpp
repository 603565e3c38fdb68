#include "Recovery.h"

#include "Gogogo.h"
#include "fight/Fight.h"
#include "net/FightConnection.h"
#include "platform/ByteChannel.h"
#include "platform/ScreenBuilder.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRecovery, "card.recovery", QtWarningMsg)

Recovery::Recovery(Gogogo& main) : m(main) {}

void Recovery::dispReconnect() {
  if (m.socket().isOpen()) m.socket().close();
  m.fight().cleanOnfight();
  platform::DisplayObject* reco = m.screen("reco");
  if (!reco) return;
  reco->setVisible(true);
  reco->bringToFront();
  // One handler for the whole run: registering it again changes nothing.
  if (!recoClick_)
    if (platform::DisplayObject* btn = m.ctl("reco.recobtn"))
      recoClick_ = btn->addClickHandler([this](platform::PointerEvent&) { m.resetmeall(); });
  emit m.reconnectShown();
}

void Recovery::onError(const QString& what) {
  qCDebug(lcRecovery) << "input/output failure:" << what;
  dispReconnect();
}

void Recovery::resetmeall() {
  m.show("reco", false);
  if (m.socket().isOpen()) m.socket().close();
  m.fight().cleanOnfight();
  m.Login();
}
