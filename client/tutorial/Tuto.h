#pragma once
// One run of the lesson: a dark overlay drawn as one layer over the screen it
// lies on, spotlights that cut bright holes in it, a large lesson text above
// every screen, and the steps of the table (Steps) from the fight board to the
// victory screen and the deck editor. The overlay catches every click: the
// player never operates the controls; the lesson plays its three cards itself.
#include "Steps.h"
#include "Tutorial.h"

#include <QPointer>
#include <QString>
#include <functional>

namespace platform {
class DisplayObject;
class EraseShape;
class LayerGroup;
class Picture;
class RectShape;
class Screen;
class TextField;
}  // namespace platform
namespace cards {
class ListItem;
}

namespace tutorial {

class Tuto {
 public:
  // `quit` is the exit button's action.
  Tuto(const Tutorial::Context& context, std::function<void()> quit);
  ~Tuto();
  Tuto(const Tuto&) = delete;
  Tuto& operator=(const Tuto&) = delete;

  // On the fight board: asks for the character summary, runs the first step, adds the exit button.
  void start();
  // The step shown (or under way), by its name; empty before the first.
  QString step() const;
  // Takes the text box, the overlay, both spotlights and the exit button away; the container stays.
  void cleanMe();
  // A new dark overlay for the deck editor.
  void rectMe();
  // Off its screen for good: nothing of it shows or acts any more.
  void detach();

  QPointer<platform::Screen> _tg;             // the screen the lesson lies on
  QPointer<platform::LayerGroup> layer;       // the container, drawn as one layer
  QPointer<platform::RectShape> rectangle;    // the dark overlay
  QPointer<platform::EraseShape> circle;      // the round spotlight
  QPointer<platform::EraseShape> rectangle2;  // the rectangular spotlight
  QPointer<platform::TextField> libtxt;       // the lesson text, on the stage's root
  QPointer<platform::Picture> tutoExit;       // the exit button, on the stage's root

 private:
  void run(int index);
  void draw(const Step& step);
  // What starts the step after the current one.
  void then(Next next);
  void listen();
  void stopListening();
  void makeOverlay(qreal side);
  void setSpot(QPointer<platform::EraseShape>& shape, const QRectF& where, bool round);
  void setText(const Step& step);
  void fitClearOfExit();
  // The lesson moves to another screen: its container goes along, its text box is made anew there.
  void moveTo(platform::Screen* screen);
  void addExit();
  // A click to the first card of the list, once it can be played (a card the board still shows
  // grey would ignore it); none when the list stays empty. Then `done`.
  void playFirst(cards::ListItem* list, std::function<void()> done);
  void tryPlay(cards::ListItem* list, int waited, std::function<void()> done);
  void clearTimers();

  const Tutorial::Context& c;
  std::function<void()> quit_;
  int index_ = -1;
  int overlayClick_ = 0, textClick_ = 0;
  int delay_ = 0;  // the timer of the next step
  int retry_ = 0;  // a grey card tried again
};

}  // namespace tutorial
