#pragma once
// The one way to put a message box on the stage: text, buttons with their
// actions, an optional input, the layer it goes on. The box is centred on the
// stage and given its layer's z-value here, and kept in a slot (`bd`, `bd2`)
// until the next box of that slot.
#include "platform/DisplayObject.h"

#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

namespace platform {
class Stage;
}

namespace ui {

class DialogueBox;
class OptionBox;

class Dialogs {
 public:
  struct Button {
    QString label;
    platform::PointerHandler action;  // empty: the button closes the box
  };
  enum class Layer {
    Dialog,  // over every screen
    Top,     // over the stage's top layer as well
  };
  enum class Slot { First, Second };  // `bd`, `bd2`
  struct Message {
    QString text;
    std::vector<Button> buttons;  // one or two
    Layer layer = Layer::Dialog;
    // When set, the box goes on this screen instead and leaves with it.
    platform::DisplayObject* screen = nullptr;
    bool input = false;  // a one-line input field under the text
    Slot slot = Slot::First;
    // The box's top-left in its parent's coordinates, for screens that say where their boxes go
    // (DialogueBox::size() gives the box's size); unset: centred on the stage.
    std::optional<QPointF> at = std::nullopt;
  };

  explicit Dialogs(platform::Stage& stage);

  // The box of a slot may still be open: callers that replace it close it first.
  DialogueBox* message(const Message& message);
  // Closes the box of the slot when it is still open.
  void close(Slot slot = Slot::First);

  // The boxes currently shown: two message boxes and one option box.
  QPointer<DialogueBox> bd, bd2;
  QPointer<OptionBox> ob;

 private:
  platform::Stage& stage_;
};

}  // namespace ui
