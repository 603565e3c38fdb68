#include "Tuto.h"

#include "Spotlights.h"
#include "art/Art.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "layout/Durations.h"
#include "layout/Layers.h"
#include "platform/Layer.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "text/Trad.h"

#include <QCursor>
#include <QFontMetricsF>
#include <algorithm>

namespace tutorial {

namespace {

using platform::DisplayObject;

constexpr qreal kBoardOverlay = 5800, kDeckOverlay = 10000;
// The overlay also reaches this far above and left of its screen's origin: a screen placed right
// of the stage's edge (the board on an iPad) leaves no bright strip.
constexpr qreal kOverlayReach = 2000;
constexpr qreal kTextWidth = 1000, kTextHeight = 400;
constexpr int kTextSize = 55;
// The smallest face a long line may take to stay clear of the exit button.
constexpr int kSmallestTextSize = 40;
constexpr unsigned kTextColour = 16777215;
constexpr qreal kExitAt = 60, kExitSide = 72, kExitMargin = 8;
// Where the lesson's click lands on a card's box: its left end, away from the eye icon.
constexpr QPointF kCardPoint(20, 45);

// Off the stage and gone once the event under way (maybe its own click) is over.
template <class T>
void drop(QPointer<T>& object) {
  if (T* o = object.data()) {
    o->clearAllHandlers();
    if (DisplayObject* parent = o->parentObject()) parent->removeChild(o);
    o->deleteLater();
  }
  object = nullptr;
}

cards::Item* first(const cards::ListItem* list) { return list ? list->getItem(0) : nullptr; }

QRectF onStage(const DisplayObject* o) { return o->mapRectToScene(QRectF(QPointF(0, 0), o->ownSize())); }

// The lines of the text as they are drawn, on the stage.
QRectF linesOf(const platform::TextField* t) {
  const QRectF lines = QFontMetricsF(t->font()).boundingRect(
      QRectF(QPointF(0, 0), t->ownSize()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t->text());
  return t->mapRectToScene(lines);
}

}  // namespace

Tuto::Tuto(const Tutorial::Context& context, std::function<void()> quit) : c(context), quit_(std::move(quit)) {}

Tuto::~Tuto() { clearTimers(); }

void Tuto::start() {
  if (c.getMyPerso) c.getMyPerso();
  moveTo(c.view.onfight);
  run(0);
  addExit();
}

QString Tuto::step() const { return index_ >= 0 ? QString::fromLatin1(steps()[index_].name) : QString(); }

// --- the steps ----------------------------------------------------------------------

void Tuto::run(int index) {
  const auto table = steps();
  if (index < 0 || index >= int(table.size())) return;
  stopListening();
  clearTimers();
  index_ = index;
  const Step& s = table[index];
  switch (s.act) {
    case Act::HideCardDetails:
      if (c.closeCardDetails) c.closeCardDetails();
      break;
    case Act::HidePlayerDetails:
      if (c.pdispExit) c.pdispExit();
      break;
    case Act::ToVictory: moveTo(c.view.victory); break;
    case Act::ToDeck:
      cleanMe();
      if (c.leaveVictory) c.leaveVictory();
      if (c.godeck) c.godeck();
      moveTo(c.view.bag);
      addExit();
      break;
    default: break;
  }
  if (s.opacity >= 0) draw(s);
  const Next next = s.next;
  switch (s.act) {
    case Act::PlayHand: playFirst(c.cards.myLReady, [this, next] { then(next); }); return;
    case Act::PlayInPlay: playFirst(c.cards.myLMyInused, [this, next] { then(next); }); return;
    case Act::LastBlow:
      playFirst(c.cards.myLMyInused, [this, next] {
        cleanMe();
        then(next);
      });
      return;
    case Act::CardDetails:
      if (const cards::Item* card = first(c.cards.myLMyInused); card && c.getItemSock) c.getItemSock(card->dbid);
      break;
    case Act::PlayerDetails:
      if (c.pdispdo) c.pdispdo("P1");
      break;
    case Act::EquipmentPage:
      if (c.gonext) c.gonext();
      break;
    case Act::Leave:
      cleanMe();
      if (c.exitDoBag) c.exitDoBag();
      return;
    default: break;
  }
  then(next);
}

void Tuto::then(Next next) {
  const auto later = [this](int ms) {
    delay_ = platform::Timers::setTimeout(ms, [this] {
      delay_ = 0;
      run(index_ + 1);
    });
  };
  switch (next) {
    case Next::Click: listen(); break;
    case Next::Wait2000: later(durations::kLessonCardPlay); break;
    case Next::Wait1000: later(durations::kLessonPause); break;
    case Next::None: break;
  }
}

void Tuto::listen() {
  stopListening();
  const auto advance = [this](platform::PointerEvent&) {
    // A card's details cover the lesson, whose text gives way to them: a tap meant for them goes
    // no further, even one that falls past a card won while it turns over.
    if (c.view.pitem && c.view.pitem->isShown()) return;
    run(index_ + 1);
  };
  if (rectangle) overlayClick_ = rectangle->addClickHandler(advance);
  if (libtxt) textClick_ = libtxt->addClickHandler(advance);
}

void Tuto::stopListening() {
  if (rectangle) rectangle->removeHandler(overlayClick_);
  if (libtxt) libtxt->removeHandler(textClick_);
  overlayClick_ = textClick_ = 0;
}

void Tuto::clearTimers() {
  platform::Timers::clear(delay_);
  platform::Timers::clear(retry_);
  delay_ = retry_ = 0;
}

// --- drawing ------------------------------------------------------------------------

void Tuto::draw(const Step& s) {
  if (s.newOverlay || !rectangle) {
    if (s.screen == Screen::Deck)
      rectMe();
    else
      makeOverlay(kBoardOverlay);
  }
  if (rectangle) rectangle->setOpacity(s.opacity);
  setSpot(circle, circleOver(s.circle, c.view), true);
  setSpot(rectangle2, spotOver(s.spot, c.view, c.cards), false);
  setText(s);
}

void Tuto::makeOverlay(qreal side) {
  if (!layer) return;
  drop(rectangle);
  rectangle = new platform::RectShape(QSizeF(side, side) + QSizeF(kOverlayReach, kOverlayReach), Qt::black, "overlay");
  rectangle->setPos(-kOverlayReach, -kOverlayReach);
  rectangle->setOpacity(0.9);
  layer->addChild(rectangle);
}

void Tuto::rectMe() { makeOverlay(kDeckOverlay); }

void Tuto::setSpot(QPointer<platform::EraseShape>& shape, const QRectF& where, bool round) {
  if (where.isEmpty() || !layer) {
    drop(shape);
    return;
  }
  if (!shape) {
    using Form = platform::EraseShape::Form;
    shape = new platform::EraseShape(where.size(), round ? Form::Ellipse : Form::Rectangle, round ? "circle" : "spot");
    // Over every overlay, the ones made after it too.
    shape->setZValue(1);
    layer->addChild(shape);
  }
  shape->setSize(where.size());
  shape->setPos(where.topLeft());
}

void Tuto::setText(const Step& s) {
  if (!libtxt) return;
  libtxt->setText(s.text ? c.trad.text(*s.text) : QString());
  const qreal h = c.stage.size().height();
  qreal top = libtxt->y();
  switch (s.place) {
    case Place::Keep: break;
    case Place::Middle: top = h / 2; break;
    case Place::Low: top = h - 200; break;
    case Place::Top: top = 100; break;
  }
  libtxt->setPos((c.stage.size().width() - kTextWidth) / 2, top);
  fitClearOfExit();
}

// A long line near the top may run under the exit button (the deck editor on an iPad): it then
// takes the largest face that clears the button.
void Tuto::fitClearOfExit() {
  libtxt->setFontSize(kTextSize);
  if (!tutoExit || libtxt->text().isEmpty()) return;
  const QRectF exit = onStage(tutoExit);
  for (int size = kTextSize; size > kSmallestTextSize && linesOf(libtxt).intersects(exit); --size)
    libtxt->setFontSize(size - 1);
}

void Tuto::moveTo(platform::Screen* screen) {
  _tg = screen;
  if (!screen) return;
  if (!layer) {
    layer = new platform::LayerGroup("tuto");
    layer->setZValue(layers::kTutorial);
  }
  screen->addChild(layer);
  // A text box of its own on each screen, shown while that screen is, and not over a card's details
  // (the lesson's own, or the cards won): white on their parchment could not be read.
  drop(libtxt);
  libtxt = new platform::TextField("libtxt");
  libtxt->setSize(QSizeF(kTextWidth, kTextHeight));
  libtxt->setWordWrap(true);
  libtxt->setFormat({QString(), kTextSize, QColor::fromRgb(kTextColour), 1, false});
  libtxt->setZValue(layers::kTutorialText);
  libtxt->setPos((c.stage.size().width() - kTextWidth) / 2, c.stage.size().height() / 2.0);
  c.stage.root()->addChild(libtxt);
  platform::followShown(libtxt, screen, c.view.pitem);
}

void Tuto::addExit() {
  drop(tutoExit);
  if (!_tg) return;
  tutoExit = new platform::Picture(art::picture("ExitBtn", QSizeF(kExitSide, kExitSide)), "tutoexit");
  // On the stage, over the screen's (60, 60): the deck editor slides to its second page beneath it.
  // A screen that reaches past the stage's edge (the board on an iPad) keeps it on the stage.
  const QPointF at = _tg->mapToScene(QPointF(kExitAt, kExitAt));
  const QSizeF stage = c.stage.size();
  tutoExit->setPos(std::clamp(at.x(), kExitMargin, stage.width() - kExitSide - kExitMargin),
                   std::clamp(at.y(), kExitMargin, stage.height() - kExitSide - kExitMargin));
  tutoExit->setZValue(layers::kTutorialExit);
  tutoExit->setCursor(Qt::PointingHandCursor);
  tutoExit->addClickHandler([this](platform::PointerEvent&) {
    // The lesson goes with it: the action must outlive the lesson it ends.
    const std::function<void()> quit = quit_;
    if (quit) quit();
  });
  c.stage.root()->addChild(tutoExit);
  platform::followShown(tutoExit, _tg);
}

void Tuto::cleanMe() {
  stopListening();
  drop(libtxt);
  drop(rectangle);
  drop(circle);
  drop(rectangle2);
  drop(tutoExit);
}

void Tuto::detach() {
  clearTimers();
  cleanMe();
  drop(layer);
  _tg = nullptr;
}

// --- the lesson's own card plays ------------------------------------------------------

void Tuto::playFirst(cards::ListItem* list, std::function<void()> done) { tryPlay(list, 0, std::move(done)); }

void Tuto::tryPlay(cards::ListItem* list, int waited, std::function<void()> done) {
  cards::Item* card = first(list);
  // The board greys every card while a move waits for the server, until the next playable set,
  // and a list is empty a moment while the board redraws it: both are waited for, a while.
  const int patience = card ? durations::kLessonCardPatience : durations::kLessonCardRedraw;
  if ((!card || card->state == 0) && waited < patience) {
    retry_ = platform::Timers::setTimeout(durations::kLessonCardRetry, [this, list, waited, done] {
      retry_ = 0;
      tryPlay(list, waited + durations::kLessonCardRetry, done);
    });
    return;
  }
  if (card && card->boxMC) {
    const auto action = c.cards.pressActions.value(cards::ListItem::actionFor(list->mh));
    if (action) {
      platform::PointerEvent e;
      e.target = e.currentTarget = card->boxMC;
      e.localPos = kCardPoint;
      e.stagePos = card->boxMC->mapToScene(kCardPoint);
      action(e);
    }
  }
  done();
}

}  // namespace tutorial
