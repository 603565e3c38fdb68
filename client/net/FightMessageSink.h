#pragma once
// What the fight dispatcher hands each received message to; the fight
// subsystem implements it. Messages and their parts are untrusted: any key
// may be missing (null) or of an unexpected type.
#include "platform/Json.h"

namespace net {

class FightMessageSink {
 public:
  virtual ~FightMessageSink() = default;

  // A non-empty `animlist` (list or object), before the message's own handler.
  virtual void onAnimList(const Json& animlist) = 0;
  // "password": ok when the server accepted the line.
  virtual void onPassword(bool ok) = 0;
  // "players" and "VS".
  virtual void doVSComplete(const Json& message) = 0;
  virtual void doRefreshMeComplete(const Json& message) = 0;
  virtual void doRefreshStatusComplete(const Json& message) = 0;
  virtual void doOPComplete(const Json& message) = 0;
  virtual void doMyReadyComplete(const Json& myready) = 0;
  virtual void doMyInUsedComplete(const Json& myinused) = 0;
  virtual void doYourInUsedComplete(const Json& yourinused) = 0;
  // Asked right after each "yourinused" message.
  virtual void getPlayableSock() = 0;
  virtual void doGetPlayableComplete(const Json& playable) = 0;
  // "ontrans", only when it differs from the previous one or the pane is empty.
  virtual void doOnTransComplete(const Json& message) = 0;
  virtual bool transactionPaneEmpty() const = 0;
  // "getitem": the message's `item`.
  virtual void pitemdo(const Json& item) = 0;
  virtual void doPlayAnimComplete(const Json& item, const Json& d1, const Json& d2) = 0;
  virtual void doItemUseAnimComplete(const Json& item, const Json& d1, const Json& d2) = 0;
  // Last, for every message whatever its rettype (FightDispatcher::flagsToRequest helps).
  virtual void refreshTest(const Json& message) = 0;
};

}  // namespace net
