/*
 * Builds a message box as a tree: the background holds the text, the optional input field and the
 * buttons, and the box itself is added to its parent last. The text's length picks the font size,
 * which also sets the height of the input field. Buttons run the caller's action or, without one,
 * `closeMe`, which takes the box off its parent and deletes it later.
 */
#include "DialogueBox.h"

#include "BoxButton.h"
#include "art/Art.h"
#include "platform/Picture.h"
#include "platform/TextField.h"

namespace ui {

namespace {
const QColor kInputBackground{0xff, 0xfa, 0xec};
}

QSizeF DialogueBox::size() { return QSizeF(680, 280); }

// Longer messages get smaller type: 30 characters give 55, 31 give 35 and 41 give 30. With an
// input field the sizes are lower, so that the text stays above the field: 20 characters give 35,
// 21 give 30.
int DialogueBox::messageSize(const QString& lib, bool withInput) {
  const auto n = lib.size();
  if (withInput) return n > 20 ? 30 : 35;
  if (n > 40) return 30;
  if (n > 30) return 35;
  return 55;
}

int DialogueBox::buttonLabelSize(const QString& label) { return BoxButton::labelSize(label); }

// The range from "A" to "z" also takes in the six characters between "Z" and "a", such as the
// underscore.
bool DialogueBox::acceptsInput(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

DialogueBox::DialogueBox(const QString& lib, const QString& libb1, platform::PointerHandler onclick1,
                         const QString& libb2, platform::PointerHandler onclick2, bool txtbx,
                         platform::PointerHandler /*onclickb*/, platform::DisplayObject* parent)
    : platform::DisplayObject("DialogueBox"), obj(parent) {
  setSize(size());

  background = new platform::Picture(art::picture("DialogBck", size()), "DialogBck");
  background->setSize(size());
  // Presses on the box must not reach what lies under it.
  background->addPressHandler([](platform::PointerEvent&) {});
  addChild(background);

  platform::TextFormat format;
  format.size = messageSize(lib, txtbx);
  format.colour = Qt::black;
  format.align = 1;

  libtxt = new platform::TextField("libtxt");
  libtxt->setFormat(format);
  libtxt->setWordWrap(true);
  libtxt->setShadow(false);
  libtxt->setSize(QSizeF(550, 360));
  libtxt->setPos(40, 30);
  libtxt->setText(lib);
  background->addChild(libtxt);

  if (txtbx) {
    libbx = new platform::InputField("libbx");
    libbx->setFormat(format);
    libbx->setBackground(kInputBackground);
    // The field follows the message's type size: at size 35 it is 40 high.
    libbx->setSize(QSizeF(550, format.size + 5));
    libbx->setPos(40, 100);
    libbx->setFilter(&DialogueBox::acceptsInput);
    libbx->setMaxChars(kMaxInput);
    background->addChild(libbx);
  }

  if (libb2.isEmpty()) {
    addButton(libb1, std::move(onclick1), QPointF(180, 180));
  } else {
    // Each button is 280 wide, so the first ends at 330 and the second starts 20 further on.
    addButton(libb1, std::move(onclick1), QPointF(50, 180));
    addButton(libb2, std::move(onclick2), QPointF(350, 180));
  }

  // Attached before the focus call, as a graphics item takes the keyboard focus through its scene.
  if (parent) parent->addChild(this);
  // Ready for typing without a first press on the field.
  if (libbx) libbx->setFocus(Qt::OtherFocusReason);
}

void DialogueBox::addButton(const QString& label, platform::PointerHandler onPress, QPointF at) {
  // The handler holds a guarded pointer, so it does nothing once the box is gone.
  QPointer<DialogueBox> self(this);
  platform::PointerHandler act = onPress ? std::move(onPress) : [self](platform::PointerEvent& e) {
    if (self) self->closeMe(&e);
  };
  auto* b = new BoxButton(label, std::move(act), background);
  b->setPos(at);
  buttonarr.append(b);
}

void DialogueBox::closeMe(platform::PointerEvent*) {
  if (!obj || !obj->hasChild(this)) return;
  obj->removeChild(this);
  // Deletion waits for the event loop because the call may come from a button of this very box,
  // whose handler is still running.
  deleteLater();
}

void DialogueBox::hideButton() {
  for (platform::TextField* b : buttonarr) b->setVisible(false);
}

void DialogueBox::showButton() {
  for (platform::TextField* b : buttonarr) b->setVisible(true);
}

}  // namespace ui
