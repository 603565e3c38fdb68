#pragma once
// The friends screen: the grid of friends with their online marks, the request
// list with accept and refuse, asking for a new friend (by pseudonym, or from
// the player details popup) and a friend's option box.
#include "ClickWiring.h"
#include "platform/DisplayObject.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <vector>

namespace platform {
class TextField;
}
namespace ui {
class Perso;
class LabeledCircle;
}  // namespace ui

namespace social {

class Social;

class Friends {
 public:
  // Where a friend request started and where its result is shown (`addfriendstg`).
  enum class Target { Friends, Popup };

  explicit Friends(Social& social);
  ~Friends();

  // Portrait k of the grid, seven to a row, in the screen's units.
  static QPointF gridPosition(int k);
  // `tt`: online when it is 1, as a number or as a text that reads as 1.
  static bool isOnline(const Json& tt);

  void goFriends();
  void exitFriend();
  void getFriends();
  void onGetFriends(const QByteArray& body);
  void getFriendsrequest();
  void onGetFriendsrequest(const QByteArray& body);
  void dispFriends(const QList<QPointer<ui::Perso>>& portraits);
  void friendsAction(platform::PointerEvent& e);
  void friendsValidate(platform::PointerEvent& e);
  void doFriendsValidate(const Json& id);
  void deleteFriendsRequest(const Json& id);
  void addFriendsFriends();
  void addFriends();
  void addFriendsPdisp();
  void doAddFriends();
  void onAddFriends(const QByteArray& body);
  void exitOnAddFriends();
  // "Remove": a confirmation, then the friendship ends on both sides.
  void removeFriend(const Json& id, const QString& pseudo);
  void doRemoveFriend(const Json& id);
  void cleanFriends();

  Target addfriendstg = Target::Friends;
  QList<QPointer<ui::Perso>> plf;   // the friends shown
  QList<QPointer<ui::Perso>> plfr;  // the requests shown
  QPointer<platform::TextField> friendsTM;
  QPointer<ui::LabeledCircle> LabeledCircleFrreq;  // on the request button while the screen is open

 private:
  // A portrait for each record that names a player, in reply order.
  QList<QPointer<ui::Perso>> portraits(const Json& records, void (Friends::*onPress)(platform::PointerEvent&),
                                       bool withOnline);
  void showEmpty(const QString& text);
  void dropBadge();

  Social& s;
  ClickWiring clicks_;
};

}  // namespace social
