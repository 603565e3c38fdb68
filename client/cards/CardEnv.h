#pragma once
// What every card view and card list of one client uses: the catalogue for the
// card's pictures, the web host and the catalogue release for their addresses,
// the picture loaders, and the press actions attached to cards by name.
#include "net/WebAddress.h"
#include "platform/DisplayObject.h"

#include <QHash>
#include <QString>
#include <functional>

namespace cache {
class NetClassFactory;
}
namespace state {
struct Session;
}

namespace cards {

class Catalogue;

// "mouseDownHandler", "mouseDownHandlerLib", ...: the subsystem that owns an
// action registers it; card lists attach actions by name, looked up at each press.
using PressActions = QHash<QString, std::function<void(platform::PointerEvent&)>>;

struct CardEnv {
  const Catalogue& catalogue;
  const cache::NetClassFactory& loaders;
  net::WebHost web;
  const state::Session& session;  // the catalogue release
  PressActions& pressActions;
};

}  // namespace cards
