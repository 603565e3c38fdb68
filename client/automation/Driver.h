#pragma once
// Drives the client as a player would: finds controls by path, presses them
// with real pointer events through the view, types, waits and takes shots.
#include <QString>
#include <QStringList>
#include <functional>

class Gogogo;
namespace platform {
class DisplayObject;
}
namespace ui {
class DialogueBox;
class OptionBox;
}  // namespace ui

namespace automation {

class Driver {
 public:
  explicit Driver(Gogogo& main);

  // "screen.control", "dialog.text|input|b1|b2", "option.<label>" (the topmost option box),
  // "perso:<userid>" (a portrait of a friend grid, the request list or the guild tree),
  // "card:I<dbid>", "list:<list name>:<n>" (the n-th card of a card list, from 1),
  // "slot:<slot key>" (the card in a deck editor slot), "mygear", "welcome",
  // "tuto.overlay", "tuto.text", "tuto.exit" (the running tutorial's).
  platform::DisplayObject* find(const QString& path, QString* why = nullptr) const;
  ui::DialogueBox* topDialog() const;
  ui::OptionBox* topOptionBox() const;

  bool press(const QString& path, QString* why = nullptr);
  bool type(const QString& text, QString* why = nullptr);
  // A vertical swipe of 200 px through the control's centre; upwards when up.
  bool swipe(const QString& path, bool up, QString* why = nullptr);
  bool waitShown(const QString& path, bool shown, int timeoutMs = 10000, QString* why = nullptr);
  // Shown: until one of them is shown; hidden: until all of them are hidden.
  bool waitShown(const QStringList& paths, bool shown, int timeoutMs = 10000, QString* why = nullptr);
  bool expectText(const QString& path, const QString& text, QString* why = nullptr) const;
  QString textOf(const QString& path) const;
  bool shot(const QString& file, QString* why = nullptr) const;
  void pause(int ms);
  // Runs the event loop until pred holds or the time-out passes (real milliseconds).
  static bool waitUntil(const std::function<bool()>& pred, int timeoutMs);

 private:
  Gogogo& m;
};

}  // namespace automation
