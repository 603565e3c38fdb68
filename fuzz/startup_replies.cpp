// Any bytes as the reply to one of the start-up requests, handed to the
// start-up chain built from its context without the main object. The first
// byte picks the handler (session, welcome, catalogue, token, account); the
// rest is the body. Between inputs what the handler started is let run out.
#include "ClientParts.h"

#include "app/Startup.h"
#include "cards/Catalogue.h"
#include "platform/KeyValueStore.h"
#include "state/NewPlayer.h"

#include <QTemporaryDir>
#include <cstdint>

namespace {

struct StartupChain {
  StartupChain()
      : store(dir.path(), "qmk"),
        startup(Startup::Context{*parts.api,
                                 store,
                                 *parts.stage,
                                 *parts.dialogs,
                                 parts.trad,
                                 parts.loaders,
                                 parts.web,
                                 parts.session,
                                 newPlayer,
                                 parts.device,
                                 catalogue,
                                 "http://127.0.0.1:9/store",
                                 parts.screens.need<platform::Screen>("splash"),
                                 parts.screens.need<platform::DisplayObject>("splash.progress"),
                                 parts.screens.need<platform::Screen>("menub"),
                                 [] {},
                                 [] {},
                                 [] {},
                                 [] {},
                                 [] {},
                                 [] {},
                                 [] {},
                                 [] {},
                                 [] {},
                                 [](const QString&) {},
                                 [] {}}) {
    parts.session.release = "1.1.0";
    parts.session.releasedb = "17";
  }

  ClientParts parts;
  QTemporaryDir dir;
  platform::KeyValueStore store;
  state::NewPlayer newPlayer;
  cards::Catalogue catalogue;
  Startup startup;
};

StartupChain* chain = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ClientParts::startQt();
  chain = new StartupChain;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Startup& s = chain->startup;
  const QByteArray body = QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  switch (data[0] % 5) {
    case 0: s.onGetSessionComplete(body); break;
    case 1: s.onGetWelcomeComplete(body); break;
    case 2:
      s.getDbComplete(body);
      s.doDbComplete();
      break;
    case 3: s.onGetBearerComplete(body); break;
    case 4: s.enterLogs(body); break;
  }
  ClientParts::settle();
  return 0;
}
