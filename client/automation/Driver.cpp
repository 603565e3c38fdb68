#include "Driver.h"

#include "app/Gogogo.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "ui/DialogueBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <algorithm>
#include <QThread>

namespace automation {

Driver::Driver(Gogogo& main) : m(main) {}

ui::DialogueBox* Driver::topDialog() const {
  // Items come topmost first.
  const QList<QGraphicsItem*> items = m.stage().scene()->items();
  for (QGraphicsItem* it : items)
    if (auto* box = dynamic_cast<ui::DialogueBox*>(it))
      if (box->isShown()) return box;
  return nullptr;
}

platform::DisplayObject* Driver::find(const QString& path, QString* why) const {
  platform::DisplayObject* found = nullptr;
  if (path.startsWith("dialog.")) {
    ui::DialogueBox* box = topDialog();
    if (!box) {
      if (why) *why = "no dialog box is shown";
      return nullptr;
    }
    const QString part = path.mid(7);
    if (part == "text")
      found = box->libtxt;
    else if (part == "input")
      found = box->libbx;
    else if (part == "b1")
      found = box->buttonarr.value(0);
    else if (part == "b2")
      found = box->buttonarr.value(1);
  } else if (path.startsWith("card:")) {
    const QString name = path.mid(5);
    const QList<QGraphicsItem*> items = m.stage().scene()->items();
    for (QGraphicsItem* it : items) {
      auto* d = dynamic_cast<platform::DisplayObject*>(it);
      if (d && d->name() == name && d->isShown()) {
        found = d;
        break;
      }
    }
  } else {
    found = m.ctl(path);
  }
  if (!found && why) *why = "no control " + path;
  return found;
}

bool Driver::press(const QString& path, QString* why) {
  platform::DisplayObject* o = find(path, why);
  if (!o) return false;
  if (!o->isShown()) {
    if (why) *why = path + " is not shown";
    return false;
  }
  m.stage().pressAt(o->stageCentre());
  return true;
}

bool Driver::swipe(const QString& path, bool up, QString* why) {
  platform::DisplayObject* o = find(path, why);
  if (!o) return false;
  if (!o->isShown()) {
    if (why) *why = path + " is not shown";
    return false;
  }
  const QPointF centre = o->stageCentre();
  const QPointF half(0, up ? -100 : 100);
  m.stage().swipe(centre - half, centre + half);
  return true;
}

bool Driver::type(const QString& text, QString* why) {
  ui::DialogueBox* box = topDialog();
  if (!box || !box->libbx) {
    if (why) *why = "no dialog box with an input field is shown";
    return false;
  }
  box->libbx->typeText(text);
  return true;
}

bool Driver::waitUntil(const std::function<bool()>& pred, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!pred()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

bool Driver::waitShown(const QString& path, bool shown, int timeoutMs, QString* why) {
  return waitShown(QStringList{path}, shown, timeoutMs, why);
}

bool Driver::waitShown(const QStringList& paths, bool shown, int timeoutMs, QString* why) {
  const auto isShown = [this](const QString& path) {
    platform::DisplayObject* o = find(path);
    return o && o->isShown();
  };
  const bool ok = waitUntil(
      [&] {
        return shown ? std::any_of(paths.begin(), paths.end(), isShown)
                     : std::none_of(paths.begin(), paths.end(), isShown);
      },
      timeoutMs);
  if (!ok && why)
    *why = QString("%1 did not become %2 within %3 ms").arg(paths.join('|'), shown ? "shown" : "hidden").arg(timeoutMs);
  return ok;
}

QString Driver::textOf(const QString& path) const {
  auto* t = dynamic_cast<platform::TextField*>(find(path));
  return t ? t->text() : QString();
}

bool Driver::expectText(const QString& path, const QString& text, QString* why) const {
  auto* t = dynamic_cast<platform::TextField*>(find(path, why));
  if (!t) return false;
  if (t->text() == text) return true;
  if (why) *why = QString("%1 shows \"%2\", not \"%3\"").arg(path, t->text(), text);
  return false;
}

bool Driver::shot(const QString& file, QString* why) const {
  if (m.stage().shot(file)) return true;
  if (why) *why = "cannot write " + file;
  return false;
}

void Driver::pause(int ms) {
  QElapsedTimer t;
  t.start();
  waitUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

}  // namespace automation
