#pragma once
// The click handlers a screen attaches to its buttons when it opens and takes
// off when it closes.
#include "platform/DisplayObject.h"

#include <QPointer>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace social {

class ClickWiring {
 public:
  using Wire = std::pair<platform::DisplayObject*, std::function<void()>>;

  ~ClickWiring() { unwire(); }

  // Replaces what was wired before.
  void wire(std::initializer_list<Wire> wiring) {
    unwire();
    for (const auto& [control, action] : wiring)
      if (control)
        clicks_.emplace_back(control,
                             control->addClickHandler([action = action](platform::PointerEvent&) { action(); }));
  }

  void unwire() {
    for (const auto& [control, handle] : clicks_)
      if (control) control->removeHandler(handle);
    clicks_.clear();
  }

 private:
  std::vector<std::pair<QPointer<platform::DisplayObject>, int>> clicks_;
};

}  // namespace social
