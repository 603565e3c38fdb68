#pragma once
// The player's moves: presses on the cards of the board, the choice of a
// target, the commands that play a card, and the swipe that scrolls a pane.
#include <QPointF>
#include <QPointer>
#include <QString>

namespace platform {
struct PointerEvent;
}
namespace cards {
class SpriteItem;
}

namespace fight {

class Fight;

class CardPlay {
 public:
  explicit CardPlay(Fight& fight);

  // The press action of every card of "c1", "c2" and "c3".
  void mouseDownHandler(platform::PointerEvent& e);
  void setTarget(const QString& cardName);
  bool isOneTarget(const QString& cardName) const;
  void greyTargets();
  void doTargetMe(const QString& cardName);
  void useItemSock(const QString& source, const QString& target);
  void tryDblClkSock(const QString& card);
  void onSwipe(const QPointF& stagePos, int offsetY);
  void clearSelection();

  QString fromT;                      // the source card's name, empty when none
  QPointer<cards::SpriteItem> ison1;  // its box while the choice is open

 private:
  // Grey board, empty transaction pane, own busy indicator: waiting for the server.
  void startWaiting();

  Fight& f;
};

}  // namespace fight
