/*
 * Fills the pending-transactions pane from a server message and sends the player's answer.
 * doOnTransComplete clears the pane, moves one of the board's two turn buttons into it when the
 * message offers a turn command, and lists the transactions below. A press on that button goes
 * through turnButton, which clears the pane again before sending. The buttons are borrowed, not
 * created: their original parent and position are kept so that emptyPane can return them, and the
 * handler ids are kept so that an old offer can be detached.
 */
#include "Transactions.h"

#include "Board.h"
#include "layout/Durations.h"
#include "Fight.h"
#include "cards/Cards.h"
#include "cards/SpriteItem.h"
#include "net/FightCommands.h"
#include "net/FightConnection.h"
#include "platform/Picture.h"
#include "platform/PictureLoader.h"
#include "platform/ScrollPane.h"
#include "platform/Timers.h"
#include "platform/Screens.h"
#include "state/DeviceFacts.h"
#include "ui/BusyIndicators.h"

using net::FightCommands;
using platform::DisplayObject;

namespace fight {

namespace {
constexpr double kRowWidth = 250, kRowHeight = 60, kButtonX = 60;
// Each row loads three pictures; a pane shows a handful.
constexpr std::size_t kMaxRows = 100;
}  // namespace

Transactions::Transactions(Fight& fight) : f(fight) {}

DisplayObject* Transactions::button(bool ok) {
  // Taken from the board once, then followed wherever it is moved.
  QPointer<DisplayObject>& held = ok ? ok_ : skip_;
  // The pointer turns null if the button is destroyed, and the next call then takes the board's
  // current one. Parent and position are recorded at that moment, so the first call must come
  // before the button is moved into the pane; doOnTransComplete ensures this by starting with
  // emptyPane, which asks for both.
  if (!held) {
    const BoardView& b = f.context().view.board;
    held = ok ? b.okbtn : b.skipbtn;
    if (held) {
      (ok ? okHome_ : skipHome_) = held->parentObject();
      (ok ? okHomePos_ : skipHomePos_) = held->pos();
    }
  }
  return held;
}

double Transactions::rightPictureScale(const QString& img3) {
  // indexOf gives -1 when the text is absent, so "> 1" asks for at least two characters before
  // "small.": "a/small.jpg" gets 0.9, "small.jpg" gets 0.29.
  return img3.indexOf(QLatin1String("small.")) > 1 ? 0.9 : 0.29;
}

Transactions::Offer Transactions::offerOf(const Json& message) {
  const QString b = json::text(json::at(json::at(message, "todo"), "button"));
  if (b == "skip") return Offer::Skip;
  if (b == "next") return Offer::Next;
  if (b == "goskipnext") return Offer::GoSkipNext;
  if (b == "waitnext") return Offer::WaitNext;
  return Offer::None;
}

bool Transactions::paneEmpty() const {
  cards::SpriteItem* c4 = f.context().cards.container4;
  return !c4 || c4->numChildren() == 0;
}

void Transactions::emptyPane() {
  for (bool ok : {true, false}) {
    DisplayObject* b = button(ok);
    DisplayObject* home = ok ? okHome_ : skipHome_;
    // Skips a button that is already at home, so its position and visibility stay as they are.
    if (!b || !home || b->parentObject() == home) continue;
    b->setVisible(false);
    home->addChild(b);
    b->setPos(ok ? okHomePos_ : skipHomePos_);
  }
  // Comes after the buttons have left, since they would otherwise be removed along with the rows.
  if (cards::SpriteItem* c4 = f.context().cards.container4) c4->removeAllChildren();
}

// Without this, a button offered again would also run the action of its earlier offer. The ids go
// back to 0, their value when nothing is attached.
void Transactions::detachActions() {
  if (DisplayObject* ok = button(true)) ok->removeHandler(okAction_);
  if (DisplayObject* skip = button(false)) skip->removeHandler(skipAction_);
  okAction_ = skipAction_ = 0;
}

void Transactions::doOnTransComplete(const Json& message) {
  emptyPane();
  Fight::Context& c = f.context();
  platform::setShown(c.view.board.okbtn, false);
  platform::setShown(c.view.board.skipbtn, false);
  detachActions();
  ui::BusyIndicators::run(c.gears.mygear, false);
  cards::SpriteItem* c4 = c.cards.container4;
  double y = 0;
  const Offer offer = offerOf(message);
  if (offer != Offer::None && c4) {
    // Only Skip uses the ok button; the other three offers share the skip button, and the captured
    // offer tells them apart when it is pressed.
    DisplayObject* b = button(offer == Offer::Skip);
    if (b) {
      auto act = [this, offer](platform::PointerEvent&) {
        switch (offer) {
          case Offer::Skip: clickOkbtnSock(); break;
          case Offer::Next: clickSkipbtnSock(); break;
          case Offer::GoSkipNext: clickGoskipnextbtnSock(); break;
          case Offer::WaitNext: clickWaitnextbtnSock(); break;
          case Offer::None: break;
        }
      };
      (offer == Offer::Skip ? okAction_ : skipAction_) = b->addPressHandler(act);
      c4->addChild(b);
      b->setPos(kButtonX, y);
      b->setVisible(true);
      // Rows start under the button: one 56 high puts the first row at 57 and the next at 118.
      // Without a button they start at 0.
      y += b->height() + 1;
    }
  }
  if (c4) {
    std::size_t rows = 0;
    json::forEach(json::at(message, "transac"), [&](const Json& entry) {
      // Entries that are not objects are passed over before the count goes up, so they use up
      // neither a place in the limit nor space in the pane.
      if (!entry.is_object() || ++rows > kMaxRows) return;
      addRow(entry, y);
      y += kRowHeight + 1;
    });
  }
  // Done after the content is in place, so the refresh sees the new rows.
  if (platform::ScrollPane* sp = c.view.board.mySP4) {
    sp->setPaneSize(c.device.lgspan, 150);
    sp->refresh();
  }
  // Reached for every message, including one with no offer and no rows.
  f.board().countBoardReply();
}

// The caller must have checked that container4 exists; it is used here without a test.
void Transactions::addRow(const Json& entry, double y) {
  Fight::Context& c = f.context();
  auto* row = new cards::SpriteItem("transac");
  // Presses reach only items with an area of their own: the row takes the pane's width.
  row->setSize(QSizeF(c.device.lgspan, kRowHeight));
  row->addChild(new platform::RectShape(QSizeF(kRowWidth, kRowHeight), QColor::fromRgb(16777215)));
  const QString img3 = json::text(json::at(entry, "img3"));
  loadInto(row, c.web.address(json::text(json::at(entry, "img1"))), 0, 0.29);
  loadInto(row, c.web.address("/image/itemmin/" + json::text(json::at(entry, "id")) + ".jpg"), 85, 0.82);
  loadInto(row, c.web.address(img3), 355, rightPictureScale(img3));
  row->dbid = json::text(json::at(entry, "dbid"));
  row->addPressHandler([this](platform::PointerEvent& e) { mouseDownHandlerTransac(e); });
  c.cards.greyscale(row);
  c.cards.container4->addChild(row);
  row->setPos(0, y);
}

void Transactions::loadInto(DisplayObject* row, const QString& address, double x, double scale) {
  auto* pic = new platform::Picture("transpic");
  pic->setPos(x, 0);
  pic->setScaleXY(scale, scale);
  // The picture joins the row before its load starts, so an empty address or a slow load changes
  // neither the order nor the places of the others.
  row->addChild(pic);
  if (address.isEmpty()) return;
  QPointer<platform::Picture> target(pic);
  // Plain loads: no release suffix, no device cache; a failure leaves the place empty.
  platform::PictureLoader::load(
      address,
      [target](const QPixmap& px) {
        // The row may be gone by the time the load ends; the guarded pointer is then null and the
        // pixmap is dropped.
        if (target) target->setPixmap(px);
      },
      [] {});
}

void Transactions::mouseDownHandlerTransac(platform::PointerEvent& e) {
  // Climbs from the pressed object to the nearest SpriteItem, whose dbid, set in addRow, names the
  // item to ask for.
  for (DisplayObject* o = e.currentTarget; o; o = o->parentObject()) {
    if (auto* row = dynamic_cast<cards::SpriteItem*>(o)) {
      f.getItemSock(row->dbid);
      return;
    }
  }
}

// Leaves the board waiting for an answer: cards greyed and the gear running until
// doOnTransComplete stops it.
void Transactions::cleanBtn() {
  emptyPane();
  detachActions();
  f.greyAll();
  ui::BusyIndicators::run(f.context().gears.mygear, true);
}

void Transactions::turnButton(const QString& command, bool okButton) {
  // Clears before sending, so the offer is already detached when the command goes out and cannot
  // be pressed twice.
  cleanBtn();
  f.send(command, "turnButton");
  const BoardView& b = f.context().view.board;
  platform::setShown(okButton ? b.okbtn : b.skipbtn, false);
}

void Transactions::clickOkbtnSock() { turnButton(FightCommands::passer(), true); }
void Transactions::clickSkipbtnSock() { turnButton(FightCommands::next(), false); }
void Transactions::clickGoskipnextbtnSock() { turnButton(FightCommands::goskipnext(), true); }
void Transactions::clickWaitnextbtnSock() { turnButton(FightCommands::waitnext(), false); }

void Transactions::clickKillMeSock() {
  cleanBtn();
  // Giving up on a closed connection is silent.
  if (f.connection().isOpen()) f.connection().write(FightCommands::killme());
  // The pause also runs when the connection is closed and nothing was written.
  platform::Clock::sleep(durations::kGiveUpPause);
}

}  // namespace fight
