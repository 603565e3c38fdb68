#pragma once
// The tutorial as the rest of the client sees it: started once on the fight
// board for a player who has not been through it, left at any time with its
// exit button. The lesson itself is Tuto.
#include <QString>
#include <functional>
#include <memory>

class Trad;
namespace platform {
class DisplayObject;
class Screen;
class Screens;
class ScrollPane;
class Stage;
}  // namespace platform
namespace cards {
class Cards;
}

namespace tutorial {

class Tuto;

// The controls the lesson lies on and points at.
struct TutorialView {
  platform::Screen *onfight = nullptr, *victory = nullptr, *bag = nullptr;
  platform::Screen* pitem = nullptr;  // a card's details: the lesson text gives way to them
  platform::DisplayObject *glif1 = nullptr, *gaction1 = nullptr, *glif2 = nullptr, *name2 = nullptr;
  platform::ScrollPane *mySP = nullptr, *mySP2 = nullptr, *myLib = nullptr, *myBag = nullptr;
  platform::DisplayObject* ehead = nullptr;

  static TutorialView resolve(platform::Screens& screens);
};

class Tutorial {
 public:
  struct Context {
    platform::Stage& stage;  // the lesson text and the exit button lie on its root
    const Trad& trad;
    const cards::Cards& cards;  // the hand, the cards in play and their press action
    TutorialView view;
    std::function<void()> getMyPerso;
    // The fight's: the details of a card in play and closing them, the player details popup by
    // side and closing it.
    std::function<void(const QString& dbid)> getItemSock;
    std::function<void()> closeCardDetails;
    std::function<void(const QString& side)> pdispdo;
    std::function<void()> pdispExit;
    // The victory screen put away (its rewards too) without going to the menu.
    std::function<void()> leaveVictory;
    // The deck editor's: opening it, its equipment page, leaving it for the menu.
    std::function<void()> godeck;
    std::function<void()> gonext;
    std::function<void()> exitDoBag;
  };

  explicit Tutorial(Context context);
  ~Tutorial();
  Tutorial(const Tutorial&) = delete;
  Tutorial& operator=(const Tutorial&) = delete;

  // The lesson on the fight board, with its exit button.
  void start();
  // The exit button: the lesson goes, the screen beneath goes on.
  void tutoQuit();

  // The running lesson, or none (never started, or left).
  Tuto* tuto() const { return tuto_.get(); }
  // For the automation driver: "overlay", "text" (the lesson text box) and "exit".
  platform::DisplayObject* control(const QString& name) const;

 private:
  Context c;
  std::unique_ptr<Tuto> tuto_;
};

}  // namespace tutorial
