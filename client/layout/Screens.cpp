/*
 * Gathers the design functions of every group into one list, built once, and finds a design in it
 * by name.
 */
#include "LayoutData.h"
#include "LayoutKit.h"

namespace layout {

const std::vector<ScreenDesign>& screens() {
  using namespace kit;
  static const std::vector<ScreenDesign> all = {onfight(), pdisp(),   menub(),  pitem(), reco(),   chse(),
                                                avatar(),  chra(),    chal(),   bag(),   loose(),  victory(),
                                                versus(),  friends(), guilds(), pvp(),   market(), splash()};
  return all;
}

// The pointer stays good until exit because the list is static and const; an unknown name gives
// null.
const ScreenDesign* findScreen(const QString& name) {
  for (const ScreenDesign& d : screens())
    if (d.name == name) return &d;
  return nullptr;
}

}  // namespace layout
