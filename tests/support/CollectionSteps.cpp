/*
 * Drives the deck and market screens through the fixture's driver and checks the outcome from two
 * other sides: the requests the sandbox recorded and the rows in its database. The prepare step
 * comes first, since it starts the server, opens the inspection connection and fetches the token
 * that later direct API calls send. Steps report failure by returning false, often after a
 * screenshot, so a test can stop at the step that broke. Opening a screen clears the request
 * records, so the call lists read afterwards start at that opening.
 */
#include "CollectionSteps.h"

#include "ApiRequest.h"
#include "automation/Driver.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "collection/Collection.h"
#include "collection/DeckEditor.h"
#include "collection/Equipment.h"
#include "collection/Market.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrlQuery>

namespace {
constexpr const char* kInspect = "collection-steps";
}

CollectionSteps::~CollectionSteps() {
  if (QSqlDatabase::contains(kInspect)) {
    // The handle is a temporary that dies with this statement, because Qt warns about a connection
    // removed while a handle to it is still alive. The false keeps the lookup from opening a
    // closed database.
    QSqlDatabase::database(kInspect, false).close();
    QSqlDatabase::removeDatabase(kInspect);
  }
}

bool CollectionSteps::prepare(const QString& pseudo) {
  if (!f.startServer()) return false;
  f.knownDevice(pseudo);
  f.server->setTutorialDone(f.userId);
  // A connection name of its own keeps these queries apart from the default connection and from
  // others in the same process.
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kInspect);
  db.setDatabaseName(f.dbFile());
  const ApiReply r = sendApiRequest(
      net_, "GET", QUrl(QString("http://127.0.0.1:%1/V1/gettoken/%2").arg(f.server->apiPort()).arg(f.identity)));
  // Indexing a missing key adds a null, which is not a string, so a reply without a bearer leaves
  // the token empty and the step fails below.
  if (r.json.is_object() && r.json["bearer"].is_string()) token_ = QString::fromStdString(r.json["bearer"]);
  return f.userId != 0 && db.open() && !token_.isEmpty();
}

bool CollectionSteps::startClient(const QSize& stage, const QString& lang) {
  if (f.startClient(stage, lang) && f.acceptDownloadAndWaitForMenu()) return true;
  f.failShot("collection-start");
  return false;
}

nlohmann::ordered_json CollectionSteps::api(const QByteArray& method, const QString& path, const QByteArray& form) {
  const QUrl url(QString("http://127.0.0.1:%1/V1%2").arg(f.server->apiPort()).arg(path));
  return sendApiRequest(net_, method, url, token_, form).json;
}

qint64 CollectionSteps::give(int itemId, bool inDeck) const { return f.server->giveCard(f.userId, itemId, inDeck); }

collection::DeckEditor& CollectionSteps::deck() const { return f.client->collection().deck(); }
collection::Equipment& CollectionSteps::equipment() const { return deck().equipment(); }
collection::Market& CollectionSteps::market() const { return f.client->collection().market(); }
cards::Cards& CollectionSteps::cards() const { return f.client->cards(); }

QStringList CollectionSteps::names(const cards::ListItem* list) {
  QStringList out;
  if (list)
    for (const cards::Item* c : list->items) out << c->name;
  return out;
}

// Null when nothing of that name is shown, or when what is found is not a card sprite.
cards::Item* CollectionSteps::card(const QString& name) const {
  auto* box = dynamic_cast<cards::SpriteItem*>(f.driver->find("card:" + name));
  return box ? box->item.data() : nullptr;
}

// Polls until all conditions hold in the same pass, since one ending may start another, as when a
// reply sets off an animation.
bool CollectionSteps::settled(int timeoutMs) {
  return waitFor(
      [this] {
        if (f.client->collection().inMouseHandler || platform::Tween::running() > 0) return false;
        // Every reply asked for has been handled (a call the sandbox has seen may not be answered yet).
        if (!E2EFixture::repliesAllIn()) return false;
        cards::Cards& c = cards();
        // A list can be null here, so one that does not exist counts as settled.
        for (cards::ListItem* l : {c.myLLib, c.myLBag, c.myMLLib, c.myMLSold, c.myMLMarket})
          if (l && l->gear && l->gear->isVisible()) return false;
        return true;
      },
      "settled", timeoutMs);
}

bool CollectionSteps::openDeck() {
  // Cleared before the press, so that the count of one below can only come from this opening. A
  // second matching call would make the count two and the wait would time out.
  clearRecords();
  if (!press("menub.deckbtn") || !f.driver->waitShown("bag", true, 5000)) return false;
  // The three lists: the equipment is the last to be sent.
  return waitFor([this] { return calls("/V1/decks/equipment/").size() == 1; }, "deck-asked") && settled();
}

bool CollectionSteps::openMarket() {
  clearRecords();
  if (!press("menub.marketbtn") || !f.driver->waitShown("market", true, 5000)) return false;
  return waitFor([this] { return calls("/V1/markets/?id=all").size() == 1; }, "market-asked") && settled();
}

bool CollectionSteps::leaveDeck() { return press("bag.exitbtn3") && f.driver->waitShown("menub", true, 5000); }
bool CollectionSteps::leaveMarket() { return press("market.exitbtn3") && f.driver->waitShown("menub", true, 5000); }

bool CollectionSteps::press(const QString& path) {
  QString why;
  if (f.driver->press(path, &why)) return true;
  qWarning() << "press:" << why;
  f.failShot("press");
  return false;
}

bool CollectionSteps::pressCard(const QString& name) { return press("card:" + name); }

// Bypasses the driver and presses a scene point, so true means only that the press was sent, not
// that anything reacted. With the scale of 1.35 the point is (371.25, 40.5) in the box's own
// coordinates, which mapToScene then carries through its position and any scaling of its parents.
bool CollectionSteps::pressEye(const QString& name) {
  cards::Item* c = card(name);
  if (!c || !c->boxMC) return false;
  // The eye sits at (275, 30) of the picture, drawn at 1.35.
  f.client->stage().pressAt(c->boxMC->mapToScene(QPointF(275, 30) * cards::Item::kPictureScale));
  return true;
}

// Matches by prefix, in the order recorded, and the recorded path includes the query string. A
// short prefix therefore also gathers the calls of longer paths under it.
QStringList CollectionSteps::calls(const QString& pathPrefix) const {
  QStringList out;
  if (f.server)
    for (const auto& r : f.server->recordedRequests())
      if (r.endpoint == "api" && r.path.startsWith(pathPrefix)) out << r.method + " " + r.path;
  return out;
}

// Each match overwrites the one before, so the latest wins; with no match the result is empty. The
// form comes back percent-decoded, so tests can compare readable text.
QString CollectionSteps::lastForm(const QString& pathPrefix) const {
  QString body;
  if (f.server)
    for (const auto& r : f.server->recordedRequests())
      if (r.endpoint == "api" && r.path.startsWith(pathPrefix)) body = QString::fromUtf8(r.body);
  return QUrlQuery(body).toString(QUrl::FullyDecoded);
}

// A failed query, no row and a stored NULL all give 0, the same as a real zero. The callers
// inherit this: an unknown card reads as not in the deck, and a player without a row as having no
// gold.
int CollectionSteps::queryInt(const QString& sql) const {
  QSqlQuery q(QSqlDatabase::database(kInspect, false));
  return q.exec(sql) && q.next() ? q.value(0).toInt() : 0;
}

bool CollectionSteps::inDeck(qint64 dbid) const {
  return queryInt(QString("SELECT indeck FROM library WHERE dbid = %1").arg(dbid)) != 0;
}

// Empty both for a card without a slot and for one that is not in the library.
QString CollectionSteps::slotOf(qint64 dbid) const {
  QSqlQuery q(QSqlDatabase::database(kInspect, false));
  return q.exec(QString("SELECT equip FROM library WHERE dbid = %1").arg(dbid)) && q.next() ? q.value(0).toString()
                                                                                            : QString();
}

int CollectionSteps::offerPrice(qint64 dbid) const {
  return queryInt(QString("SELECT price FROM market WHERE dbid = %1").arg(dbid));
}

int CollectionSteps::gold() const {
  return queryInt(QString("SELECT gold FROM characters WHERE userid = %1").arg(f.userId));
}

// Equal prices are settled by the lowest dbid, so the choice is repeatable. Without an offer it
// returns 0 and leaves the price untouched, so callers should check the id first.
qint64 CollectionSteps::cheapestOffer(int itemId, int* price) const {
  QSqlQuery q(QSqlDatabase::database(kInspect, false));
  if (!q.exec(QString("SELECT dbid, price FROM market WHERE itemid = %1 AND seller <> %2 ORDER BY price, dbid LIMIT 1")
                  .arg(itemId)
                  .arg(f.userId)) ||
      !q.next())
    return 0;
  if (price) *price = q.value(1).toInt();
  return q.value(0).toLongLong();
}

// The name given becomes part of the screenshot's name, which tells which wait ran out.
bool CollectionSteps::waitFor(const std::function<bool()>& pred, const QString& shot, int timeoutMs) const {
  if (automation::Driver::waitUntil(pred, timeoutMs)) return true;
  f.failShot("collection-" + shot);
  return false;
}
