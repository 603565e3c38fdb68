/*
 * Both dispReconnect and onError end with the socket closed and the fight cleaned up, and the
 * button's resetmeall repeats that teardown before it calls Login.
 */
#include "Recovery.h"

#include "net/FightConnection.h"
#include "platform/ScreenBuilder.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRecovery, "card.recovery", QtWarningMsg)

Recovery::Recovery(Context context) : c(std::move(context)) {}

void Recovery::dispReconnect() {
  if (c.socket.isOpen()) c.socket.close();
  c.cleanOnfight();
  // With no reconnect screen the teardown above has still happened, but no click handler is added
  // and reconnectShown stays silent.
  if (!c.reco) return;
  c.reco->setVisible(true);
  c.reco->bringToFront();
  // One handler for the whole run: registering it again changes nothing.
  if (!recoClick_ && c.recobtn)
    recoClick_ = c.recobtn->addClickHandler([this](platform::PointerEvent&) { resetmeall(); });
  if (c.reconnectShown) c.reconnectShown();
}

void Recovery::onError(const QString& what) {
  qCDebug(lcRecovery) << "input/output failure:" << what;
  dispReconnect();
}

void Recovery::resetmeall() {
  if (c.reco) c.reco->setVisible(false);
  if (c.socket.isOpen()) c.socket.close();
  c.cleanOnfight();
  c.Login();
}
