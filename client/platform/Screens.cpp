/*
 * Registers screens by name and resolves dotted paths to controls, recording those that fail.
 */
#include "Screens.h"

#include "ScreenBuilder.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcScreens, "card.screens", QtWarningMsg)

namespace platform {

Screens::~Screens() {
  // The pointers turn null when the stage deletes a screen; a living one with a parent or scene
  // still has an owner, and deleting it here would be premature.
  for (const QPointer<Screen>& screen : std::as_const(byName_))
    if (screen && !screen->parentItem() && !screen->scene()) delete screen.data();
}

void Screens::add(Screen* screen) {
  // The first screen of a name wins; a duplicate stays with the caller.
  if (!screen || byName_.contains(screen->name())) return;
  names_ << screen->name();
  byName_.insert(screen->name(), screen);
}

DisplayObject* Screens::find(const QString& path) const {
  // Only the first dot splits: the rest, further dots included, is the child's name.
  const qsizetype dot = path.indexOf('.');
  if (dot < 0) return screen(path);
  Screen* sc = screen(path.left(dot));
  return sc ? sc->child(path.mid(dot + 1)) : nullptr;
}

void Screens::reportMissing(const QString& path) {
  qCCritical(lcScreens) << "no control" << path << "of the expected kind";
  if (!missing_.contains(path)) missing_ << path;
}

}  // namespace platform
