#pragma once
// The screens of the stage by name, in the order of their registry, and the
// controls on them by path ("menub.worldbtn"). Subsystems resolve the controls
// they drive once, through need(): a path that does not resolve is written to
// the log and kept in missing(), which the tests require to stay empty.
#include "DisplayObject.h"
#include "Screen.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

namespace platform {

class Screens {
 public:
  Screens() = default;
  // The stage deletes the screens on it; one taken off it for good (the
  // splash after sign-in) goes with the registry.
  ~Screens();
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;

  void add(Screen* screen);
  const QStringList& names() const { return names_; }
  Screen* screen(const QString& name) const { return byName_.value(name).data(); }
  // A screen by its name, or a control by "screen.control"; nullptr when there is none.
  DisplayObject* find(const QString& path) const;

  // A screen or control of kind T that a subsystem drives.
  template <class T>
  T* need(const QString& path) {
    T* found = dynamic_cast<T*>(find(path));
    if (!found) reportMissing(path);
    return found;
  }
  const QStringList& missing() const { return missing_; }

 private:
  void reportMissing(const QString& path);

  QStringList names_;
  QHash<QString, QPointer<Screen>> byName_;
  QStringList missing_;
};

// The screen switches and text writes of the subsystems; nothing for a control that is not there.
inline void setShown(DisplayObject* o, bool visible) {
  if (o) o->setVisible(visible);
}

}  // namespace platform
