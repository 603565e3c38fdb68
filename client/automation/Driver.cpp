/*
 * Turns textual control paths into live objects of the running client and acts on them. find()
 * resolves a path, and the actions and text checks build on it, reporting failure by returning
 * false, mostly with a reason in *why when the caller passed one. Presses and swipes go through
 * the stage at positions on it, without waiting for their effects, so a caller has to wait for the
 * next state itself. waitUntil() lies under the other waits and keeps the event loop running, so
 * the client goes on working meanwhile.
 */
#include "Driver.h"

#include "app/Gogogo.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "collection/Collection.h"
#include "collection/DeckEditor.h"
#include "collection/Equipment.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "social/Social.h"
#include "ui/DialogueBox.h"
#include "ui/OptionBox.h"
#include "ui/Perso.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <algorithm>
#include <QThread>

namespace automation {

Driver::Driver(Gogogo& main) : m(main) {}

namespace {

// True when a is drawn over b. The scene's own ordering of all items can lag
// behind new siblings, so the two are compared where their ancestries part:
// children are listed in drawing order.
bool drawnOver(QGraphicsItem* a, QGraphicsItem* b) {
  // Both chains run from the root down to the item. For root > A > a and root > B > b they part at
  // n = 1, and the places of A and B among the root's children decide.
  QList<QGraphicsItem*> pa, pb;
  for (QGraphicsItem* i = a; i; i = i->parentItem()) pa.prepend(i);
  for (QGraphicsItem* i = b; i; i = i->parentItem()) pb.prepend(i);
  int n = 0;
  while (n < pa.size() && n < pb.size() && pa[n] == pb[n]) ++n;
  if (n == pa.size() || n == pb.size()) return pa.size() > pb.size();  // a child is drawn over its parent
  // Separate top-level items are compared by z value alone. On a tie the answer is false, so
  // topmost() keeps the box it met first.
  if (n == 0) return pa[0]->zValue() > pb[0]->zValue();
  const QList<QGraphicsItem*> siblings = pa[n - 1]->childItems();
  return siblings.indexOf(pa[n]) > siblings.indexOf(pb[n]);
}

template <class Box>
Box* topmost(QGraphicsScene* scene) {
  Box* top = nullptr;
  for (QGraphicsItem* it : scene->items())
    if (auto* box = dynamic_cast<Box*>(it))
      if (box->isShown() && (!top || drawnOver(box, top))) top = box;
  return top;
}

}  // namespace

ui::DialogueBox* Driver::topDialog() const { return topmost<ui::DialogueBox>(m.stage().scene()); }

ui::OptionBox* Driver::topOptionBox() const { return topmost<ui::OptionBox>(m.stage().scene()); }

// Apart from cards and boxes, the result may be a hidden control, so callers test isShown()
// themselves. The pointer belongs to the client and is looked up anew for each use.
platform::DisplayObject* Driver::find(const QString& path, QString* why) const {
  platform::DisplayObject* found = nullptr;
  if (path.startsWith("option.")) {
    ui::OptionBox* box = topOptionBox();
    if (!box) {
      if (why) *why = "no option box is shown";
      return nullptr;
    }
    // There is no break, so of several buttons with the same label the last one is taken.
    for (platform::TextField* b : box->buttonarr)
      if (b->text() == path.mid(7)) found = b;
  } else if (path.startsWith("perso:")) {
    found = m.social().portrait(json::fromQString(path.mid(6)));
  } else if (path.startsWith("dialog.")) {
    ui::DialogueBox* box = topDialog();
    if (!box) {
      if (why) *why = "no dialog box is shown";
      return nullptr;
    }
    // An unknown part, or a second button the box does not have, leaves found null and ends in the
    // "no control" message.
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
  } else if (path.startsWith("list:")) {
    // "list:lib:1": the first card of the card list "lib", whatever its copy id.
    const QString name = path.section(':', 1, 1);
    // toInt() gives 0 for a missing or malformed number, which the place >= 1 test below turns
    // into "not found". Places count from 1, getItem() from 0.
    const int place = path.section(':', 2, 2).toInt();
    const cards::Cards& c = m.cards();
    for (cards::ListItem* list :
         {c.myLReady, c.myLMyInused, c.myLYourInused, c.myLLib, c.myLBag, c.myMLLib, c.myMLSold, c.myMLMarket})
      if (list && list->mh == name && place >= 1 && place <= list->getCount()) found = list->getItem(place - 1)->boxMC;
  } else if (path.startsWith("slot:")) {
    // "slot:erarm": the card the deck editor shows in that equipment slot.
    if (cards::Item* held = m.collection().deck().equipment().allequipitem.value(path.mid(5))) found = held->boxMC;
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
  // The middle of what the stage shows of it: the tutorial's overlay reaches far past the stage.
  const QRectF onStage =
      o->mapRectToScene(QRectF(QPointF(0, 0), o->ownSize())) & QRectF(QPointF(0, 0), m.stage().size());
  // A control from -1000 to 2000 on a stage 800 wide is pressed at 400. When nothing of it
  // overlaps the stage, or it has no size of its own, its stage centre is used instead.
  m.stage().pressAt(onStage.isEmpty() ? o->stageCentre() : onStage.center());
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
  // y grows downwards: for an upward swipe half is (0, -100), so with the centre at y = 300 the
  // pointer goes from 400 to 200.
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
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // time-out of 0.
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
  // Looks the path up again at each poll, since controls can come and go meanwhile. A control that
  // does not exist counts as hidden.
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

// An empty result can also mean that the control is missing or is no text field.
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
  // Waits through the event loop so the client is not frozen; the extra second keeps the time-out
  // from ending the pause early.
  waitUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

}  // namespace automation
