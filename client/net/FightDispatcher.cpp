/*
 * Takes one received line, has FightFraming cut it into messages and passes each to the sink in a
 * fixed order: animation list, the handler for its rettype, then refreshTest(). A sink callback
 * can end the line by calling stop(), which dispatch() notices by comparing counters after each
 * step. A repeated "ontrans" message is passed on only when the transaction pane is empty.
 */
#include "FightDispatcher.h"

#include "FightFraming.h"
#include "FightMessageSink.h"
#include "NetLog.h"

namespace net {

void FightDispatcher::goResponse(QByteArrayView line) {
  if (!sink_ || line.isEmpty()) return;
  FightFraming::forEachMessage(line, [this](Json& message) { return dispatch(message); });
}

bool FightDispatcher::dispatch(const Json& message) {
  if (!sink_) return false;
  // A counter needs no clearing for the next line, as each message takes its own snapshot. If
  // stop() raises 4 to 5 during a callback, the 4 kept here no longer matches and the line ends.
  const unsigned stopAtStart = stopCount_;
  auto stopped = [&] { return stopCount_ != stopAtStart; };

  const Json& animlist = json::at(message, "animlist");
  if (json::count(animlist) > 0) {
    sink_->onAnimList(animlist);
    if (stopped()) return false;
  }

  const Json& rettype = json::at(message, "rettype");
  if (rettype.is_string()) {
    const std::string& kind = rettype.get_ref<const std::string&>();
    // Counts every text rettype, even one without a handler. The flag holds only while the handler
    // runs, so refreshTest() already sees false.
    beforeMove_ = moves_.received(kind);
    runHandler(kind, message);
    beforeMove_ = false;
    if (stopped()) return false;
  }

  sink_->refreshTest(message);
  return !stopped();
}

void FightDispatcher::runHandler(const std::string& rettype, const Json& message) {
  FightMessageSink& sink = *sink_;
  if (rettype == "refreshme") {
    sink.doRefreshMeComplete(message);
  } else if (rettype == "status") {
    sink.doRefreshStatusComplete(message);
  } else if (rettype == "ontrans") {
    changeTest(message);
  } else if (rettype == "OP") {
    sink.doOPComplete(message);
  } else if (rettype == "myready") {
    sink.doMyReadyComplete(json::at(message, "myready"));
  } else if (rettype == "myinused") {
    sink.doMyInUsedComplete(json::at(message, "myinused"));
  } else if (rettype == "yourinused") {
    // Needs its own check: doYourInUsedComplete() may call stop(), and dispatch() looks only after
    // this whole branch has run.
    const unsigned stopAtStart = stopCount_;
    sink.doYourInUsedComplete(json::at(message, "yourinused"));
    if (stopCount_ == stopAtStart) sink.getPlayableSock();
  } else if (rettype == "getplayable") {
    sink.doGetPlayableComplete(json::at(message, "playable"));
  } else if (rettype == "password") {
    const Json& password = json::at(message, "password");
    sink.onPassword(password.is_string() && password.get_ref<const std::string&>() == "ok");
  } else if (rettype == "players" || rettype == "VS") {
    sink.doVSComplete(message);
  } else if (rettype == "getitem") {
    sink.pitemdo(json::at(message, "item"));
  } else if (rettype == "getplayanim") {
    sink.doPlayAnimComplete(json::at(message, "item"), json::at(message, "d1"), json::at(message, "d2"));
  } else if (rettype == "getitemuseanim") {
    sink.doItemUseAnimComplete(json::at(message, "item"), json::at(message, "d1"), json::at(message, "d2"));
  } else if (rettype == "msglist") {
    qCDebug(lcFight) << "msglist entries:" << json::count(json::at(message, "msglist"));
  }
}

// Compares the whole message as dumped text, so a change in any key counts as new.
void FightDispatcher::changeTest(const Json& message) {
  ontranssOld_ = std::move(ontranss_);
  ontranss_ = json::dump(message);
  if (ontranss_ != ontranssOld_ || sink_->transactionPaneEmpty()) sink_->doOnTransComplete(message);
}

QStringList FightDispatcher::flagsToRequest(const Json& message) {
  static const char* const kFlags[] = {"OP", "myready", "myinused", "yourinused"};
  QStringList out;
  if (!message.is_object()) return out;
  for (const char* flag : kFlags)
    if (json::isOne(json::at(message, flag))) out << QString::fromLatin1(flag);
  return out;
}

void FightDispatcher::resetTransCache() {
  ontranss_.clear();
  ontranssOld_.clear();
}

}  // namespace net
