#pragma once
// The message box: a message, one or two buttons and an optional one-line input.
// It adds itself to its parent when built and takes itself away on closeMe.
#include "platform/DisplayObject.h"

#include <QList>
#include <QPointer>

namespace platform {
class Picture;
class TextField;
class InputField;
}  // namespace platform

namespace ui {

class DialogueBox : public platform::DisplayObject {
  Q_OBJECT
 public:
  // An empty handler closes the box; an empty libb2 gives a one-button box.
  // onclickb is accepted for the callers' sake and never run.
  DialogueBox(const QString& lib, const QString& libb1, platform::PointerHandler onclick1, const QString& libb2,
              platform::PointerHandler onclick2, bool txtbx, platform::PointerHandler onclickb,
              platform::DisplayObject* obj);

  // In the box's own pixels, before the caller places it.
  static QSizeF size();
  static int messageSize(const QString& lib, bool withInput);
  static int buttonLabelSize(const QString& label);
  // What the input field lets through: "A".."z" in code order and the digits.
  static bool acceptsInput(QChar c);
  static constexpr int kMaxInput = 12;

  // Removes the box from obj when it is still there (the box then goes away); else nothing.
  void closeMe(platform::PointerEvent* event = nullptr);
  void hideButton();
  void showButton();

  QPointer<platform::DisplayObject> obj;
  platform::Picture* background = nullptr;
  QList<platform::TextField*> buttonarr;
  platform::TextField* libtxt = nullptr;
  platform::InputField* libbx = nullptr;

 private:
  void addButton(const QString& label, platform::PointerHandler onPress, QPointF at);
};

}  // namespace ui
