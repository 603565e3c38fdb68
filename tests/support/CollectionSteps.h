#pragma once
// Steps of a deck editor or market journey over loopback, as the player sees
// and does them, with what the sandbox received and what it stored.
#include "E2EFixture.h"

#include <QNetworkAccessManager>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>

namespace cards {
class Cards;
class Item;
class ListItem;
}  // namespace cards
namespace collection {
class DeckEditor;
class Market;
class Equipment;
}  // namespace collection

class CollectionSteps {
 public:
  explicit CollectionSteps(E2EFixture& fixture) : f(fixture) {}
  ~CollectionSteps();

  // Sandbox up and a known device with its tutorial done; no client yet. Cards given
  // and API calls made now come before the client signs in.
  bool prepare(const QString& pseudo = "Collector");
  // The client started and on the main menu, the download accepted.
  bool startClient(const QSize& stage = QSize(1334, 750), const QString& lang = "en");

  // A game API call as the player, outside the client; the reply's JSON.
  nlohmann::ordered_json api(const QByteArray& method, const QString& path, const QByteArray& form = {});
  qint64 give(int itemId, bool inDeck = false) const;

  // Opens the screen from the menu and waits until its lists have arrived.
  bool openDeck();
  bool openMarket();
  bool leaveDeck();
  bool leaveMarket();
  // Nothing is moving and no list is on its way: the tap lock is free, no spinner turns.
  bool settled(int timeoutMs = 20000);

  collection::DeckEditor& deck() const;
  collection::Equipment& equipment() const;
  collection::Market& market() const;
  cards::Cards& cards() const;
  // The card names of a list, top first.
  static QStringList names(const cards::ListItem* list);
  cards::Item* card(const QString& name) const;  // in any list or slot shown

  // Presses through the view, as a finger would.
  bool press(const QString& path);
  bool pressCard(const QString& name);  // away from the eye
  bool pressEye(const QString& name);

  // API calls the sandbox received since its records were last cleared, as "METHOD path".
  QStringList calls(const QString& pathPrefix) const;
  // The form body of the last call to that path prefix.
  QString lastForm(const QString& pathPrefix) const;
  void clearRecords() { f.clearRecords(); }

  // What the sandbox stored.
  bool inDeck(qint64 dbid) const;
  QString slotOf(qint64 dbid) const;
  int offerPrice(qint64 dbid) const;  // 0 when not on sale
  int gold() const;
  qint64 cheapestOffer(int itemId, int* price) const;  // of others

  bool waitFor(const std::function<bool()>& pred, const QString& shot, int timeoutMs = 20000) const;

  E2EFixture& f;

 private:
  int queryInt(const QString& sql) const;
  QNetworkAccessManager net_;
  QString token_;
};
