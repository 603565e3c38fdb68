#pragma once
// The fight board's state: both players' display, the three card lists and the
// set of cards the player may play now.
#include "platform/Json.h"

#include <QPointer>
#include <QString>

namespace platform {
class Picture;
class ScrollPane;
}  // namespace platform
namespace cards {
class ListItem;
}

namespace fight {

class Fight;

class Board {
 public:
  explicit Board(Fight& fight);

  // Cards beyond this in one list are not shown: a deck holds a few dozen, and
  // each card shown costs its list a pass over the others.
  static constexpr std::size_t kMaxListCards = 100;

  void doOPComplete(const Json& message);
  void doMyReadyComplete(const Json& myready);
  void doMyInUsedComplete(const Json& myinused);
  void doYourInUsedComplete(const Json& yourinused);
  void getPlayableSock();
  void doGetPlayableComplete(const Json& playable);
  void setPlayable();
  void doSelectMe(const QString& cardName);
  // From the sixth board reply after a clean-up on, every one asks for the playable set.
  void countBoardReply();

  // Pieces of the clean-up.
  void resetPlayable();
  void resetCounters();
  void removePortraits();
  void clearLists();

  const Json& playable() const { return playable_; }
  bool playableDrawn() const { return drawnGeneration_ == generation_; }

  unsigned waitrefresh = 0;
  static constexpr unsigned nbwaitrefresh = 6;
  bool doingPlayable = false;
  QPointer<platform::Picture> conteneurImageOP, conteneurImageOP2;

 private:
  void loadList(cards::ListItem* list, const Json& cards, platform::ScrollPane* pane, int height);
  void showSide(int side, const Json& record);

  Fight& f;
  Json playable_;  // null stands for "" (none yet)
  // Sets are told apart by arrival, not content: every received set is new.
  unsigned generation_ = 0, drawnGeneration_ = 0;
  int pressHandles_[4] = {0, 0, 0, 0};
};

}  // namespace fight
