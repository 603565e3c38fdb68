#pragma once
// The friend ranking on the friends screen and the guild ranking on the guild
// screen: pages of rows asked for by the position of their first row, rank
// numbers, and the four page buttons.
#include "SocialView.h"
#include "platform/DisplayObject.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

namespace social {

class Social;

class Rankings {
 public:
  enum class Page { Top, Up, Down, Bottom };

  explicit Rankings(Social& social);

  // The start a page button asks for. Next and last have no lower bound: with
  // fewer than six entries they ask for a negative start, as the server allows.
  static long long pageStart(Page page, long long rankstart, long long rankmax);
  // A page asked with -2 starts where the server's first row stands.
  static long long adoptStart(long long rankstart, long long st);
  // The size of a rank number: 55, 30 from 10 on, 25 from 100 on.
  static int numberSize(long long st);

  // The page buttons of both screens, on press; once, at start.
  void wire();
  void showPages(const PageButtons& pages, bool shown);

  void friendRank();
  void doFriendRank(const QByteArray& body);
  void dispRankFriends(const Json& rows);
  void guildRank();
  void doGuildRank(const QByteArray& body);
  void dispRankGuilds(const Json& rows);
  void getFriendsById(platform::PointerEvent& e);
  void getGuildsById(platform::PointerEvent& e);
  void clearFriendRows();
  void clearGuildRows();

  long long rankstart = -2;  // position (from 0) of the first row asked for; -2: the server's choice
  long long rankmax = 0;     // entries of the last ranking shown
  QList<QPointer<platform::DisplayObject>> rankfriendlst, rankguildlst;

 private:
  void turnPage(Page page, bool friends);
  // Lays out rows beside the screen's ranking button and returns their objects.
  QList<QPointer<platform::DisplayObject>> dispRows(const Json& rows, bool friends);

  Social& s;
};

}  // namespace social
