/*
 * Runs the game API, the web host and the fight server over one shared database. The constructor
 * opens and seeds the database, then builds the fight service, the API context that refers to it,
 * and the request handlers; start() only opens the ports and stop() closes them. An HTTP request
 * is copied into a bounded record and answered by the API or web handler, while a won fight comes
 * back as a signal that updates the world map. If the database does not open, the later parts stay
 * null, so methods that need them test for that first.
 */
#include "Sandbox.h"

#include "api/ApiContext.h"
#include "api/ApiServer.h"
#include "api/HttpEndpoint.h"
#include "catalogue/Catalogue.h"
#include "catalogue/WorldRoad.h"
#include "db/AccountStore.h"
#include "db/CharacterStore.h"
#include "db/ComputerPlayerStore.h"
#include "db/Database.h"
#include "db/FriendStore.h"
#include "db/GuildStore.h"
#include "db/LibraryStore.h"
#include "db/MarketStore.h"
#include "db/MatchStore.h"
#include "db/PlayerFactory.h"
#include "db/SeedMarket.h"
#include "db/SeedSocial.h"
#include "db/WorldMapStore.h"
#include "fight/FightService.h"
#include "web/WebHost.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

namespace sandbox {

// Members are initialised in the order they are declared, whatever the initialiser list says. The
// database must come before the stores that take its connection name, and the stores and both
// generators before players and social, which are built from them.
struct Sandbox::Impl {
  explicit Impl(const Options& o)
      : options(o),
        random(o.seed),
        database(o.databaseFile),
        accounts(database.connectionName()),
        characters(database.connectionName()),
        library(database.connectionName()),
        worldMap(database.connectionName()),
        matches(database.connectionName()),
        market(database.connectionName()),
        friends(database.connectionName()),
        guilds(database.connectionName()),
        computers(database.connectionName()),
        players(accounts, characters, library, random),
        social{database.connectionName(), accounts, characters, library, friends, guilds, computers, computerRandom} {}

  std::optional<PlayerProfile> profile(qint64 userId) const;
  RecordedRequest record(const char* endpoint, const HttpRequest& request) const;
  void keep(RecordedRequest r);

  Options options;
  QString error;
  // True only when the database opened and every table was created. The fight service, context and
  // handlers are built only in that case.
  bool databaseOpen = false;
  QRandomGenerator random;
  Database database;
  AccountStore accounts;
  CharacterStore characters;
  LibraryStore library;
  WorldMapStore worldMap;
  MatchStore matches;
  MarketStore market;
  FriendStore friends;
  GuildStore guilds;
  ComputerPlayerStore computers;
  PlayerFactory players;
  // Its own generator with a fixed seed: draws for computer-played accounts do not shift the
  // sequence of random, and Options::seed does not change them.
  QRandomGenerator computerRandom{0x5eed};
  SocialStores social;
  // Declared after the database: they hold statements on its connection and go first.
  std::unique_ptr<FightService> fight;
  std::unique_ptr<ApiContext> context;
  std::unique_ptr<ApiServer> api;
  std::unique_ptr<WebHost> web;
  // Made by start() and dropped by stop(). Their callbacks use api, web and records; stop()
  // removes them in the destructor while all of these still exist.
  std::unique_ptr<HttpEndpoint> apiEndpoint, webEndpoint;
  QList<RecordedRequest> records;
  // The ports really in use, 0 while not listening; the ones in options are only what was asked
  // for.
  quint16 apiPort = 0, webPort = 0;
};

// Gathers what a fight needs to know of a player from three stores. It reads them afresh on each
// call, so a changed deck counts the next time it is asked for; a user without a character gives
// nullopt.
std::optional<PlayerProfile> Sandbox::Impl::profile(qint64 userId) const {
  const auto c = characters.find(userId);
  if (!c) return std::nullopt;
  PlayerProfile p;
  p.userId = userId;
  p.name = c->pseudo;
  p.pimg = c->pimg();
  p.level = c->level;
  p.race = c->race;
  p.align = c->align;
  p.sex = c->sex;
  p.str = c->str;
  p.intel = c->intel;
  p.dex = c->dex;
  p.wis = c->wis;
  p.action = c->action;
  p.con = c->con;
  // Without an account row the profile keeps its default language; only a missing character makes
  // the whole call fail.
  if (const auto account = accounts.find(userId)) p.lang = account->lang;
  for (const OwnedCard& card : library.deck(userId)) p.deck.push_back(DeckCard{card.dbid, card.itemId});
  return p;
}

RecordedRequest Sandbox::Impl::record(const char* endpoint, const HttpRequest& request) const {
  RecordedRequest r;
  r.endpoint = QString::fromLatin1(endpoint);
  r.method = methodName(request);
  r.path = requestTarget(request);
  r.headers = request.headers;
  // Bodies are cut at 64 KiB, 65536 bytes, so a longer one is recorded only by its beginning.
  r.body = request.body.left(kMaxRecordedBody);
  return r;
}

// A sandbox left running must not grow with every request it ever answered.
void Sandbox::Impl::keep(RecordedRequest r) {
  // Makes room before adding, so the list never exceeds kMaxRecords: request 10001 pushes out the
  // first.
  if (records.size() >= kMaxRecords) records.removeFirst();
  records.append(std::move(r));
}

Sandbox::Sandbox(const Options& options, QObject* parent) : QObject(parent), d(std::make_unique<Impl>(options)) {
  // The chain stops at the first failure, so no table is created on a database that did not open.
  d->databaseOpen = d->database.open(&d->error) && d->worldMap.createTables() && d->matches.createTables() &&
                    d->market.createTables() && d->friends.createTables() && d->guilds.createTables() &&
                    d->computers.createTables();
  if (!d->databaseOpen) return;
  // Seeding needs the tables from the step above, and runs before any port can be opened.
  seedMarket(d->database.connectionName(), d->accounts, d->characters, d->library, d->market, options.seed);
  if (options.socialSeed) seedSocial(d->social);
  // The callback holds a bare pointer to Impl, which is valid because Impl owns the fight service
  // that calls it.
  d->fight = std::make_unique<FightService>(
      d->database.connectionName(), [impl = d.get()](qint64 userId) { return impl->profile(userId); }, options.seed);
  // A world-map point is done once its fight is won, whether or not the reward is fetched.
  connect(d->fight.get(), &FightService::gameWon, this,
          [impl = d.get()](qint64 idg, qint64 userId) { impl->worldMap.recordWin(idg, userId); });
  // The context is built from *d->fight, so the service must exist before this line.
  d->context =
      std::make_unique<ApiContext>(ApiContext{d->accounts, d->characters, d->library, d->worldMap, d->matches,
                                              d->market, d->friends, d->guilds, d->computers, *d->fight, d->random});
  d->fight->setSignIn({options.fightSignInQuietMs, options.fightSignInDeadlineMs}, options.clock);
  d->context->fightHost = options.listenAddress;
  d->context->connection = d->database.connectionName();
  // The default check: a user leads a guild if they are a member with the lord's rank, and no
  // membership means no. setGuildLordCheck() replaces it.
  d->context->isGuildLord = [impl = d.get()](qint64 userId) {
    const auto member = impl->guilds.membership(userId);
    return member && member->rank == GuildStore::kLord;
  };
  // Set after the seeding, so only characters created from here on are welcomed. The callback
  // reads the context's clock, which is why the context is made first.
  if (options.welcomeNewPlayers)
    d->players.setOnCreated(
        [impl = d.get()](qint64 userId) { welcomeToSocial(impl->social, userId, impl->context->now()); });
  d->api = std::make_unique<ApiServer>(*d->context);
  d->web = std::make_unique<WebHost>(d->players, d->characters);
}

Sandbox::~Sandbox() { stop(); }

bool Sandbox::start() {
  if (!d->databaseOpen) return false;
  // Makes a repeated start() a restart: the old listeners let go of their ports before the same
  // ones are asked for again.
  stop();
  const QHostAddress address(d->options.listenAddress);
  Impl* impl = d.get();
  const Options& o = d->options;
  const HttpEndpoint::Limits limits{{o.httpIdleTimeoutMs, o.httpRequestTimeoutMs, o.replyDelayMs, o.replyJitterMs},
                                    o.maxConnectionsPerSource,
                                    o.seed};
  // Each endpoint gets two functions, one that answers and one that records the request under the
  // endpoint's name. Both endpoints write to the same list, so API and web requests stay in one
  // sequence.
  d->apiEndpoint =
      std::make_unique<HttpEndpoint>([impl](const HttpRequest& r) { return impl->api->handle(r); },
                                     [impl](const HttpRequest& r) { impl->keep(impl->record("api", r)); }, limits);
  d->webEndpoint =
      std::make_unique<HttpEndpoint>([impl](const HttpRequest& r) { return impl->web->handle(r); },
                                     [impl](const HttpRequest& r) { impl->keep(impl->record("web", r)); }, limits);
  // listen() gives back the port in use, or 0 for failure. Asked for port 0, it picks a free one,
  // so this value, not the option, is what clients must use.
  d->apiPort = d->apiEndpoint->listen(address, d->options.apiPort);
  if (!d->apiPort) {
    d->error = QString("cannot listen for the game API on port %1").arg(d->options.apiPort);
    stop();
    return false;
  }
  d->webPort = d->webEndpoint->listen(address, d->options.webPort);
  if (!d->webPort) {
    d->error = QString("cannot listen for the web host on port %1").arg(d->options.webPort);
    stop();
    return false;
  }
  // All three listen or none does: a failure here also closes the two HTTP endpoints already
  // opened.
  if (!d->fight->listen(address, d->options.fightPort)) {
    d->error = QString("cannot listen for fights on port %1").arg(d->options.fightPort);
    stop();
    return false;
  }
  return true;
}

// Works in any state, also when nothing was started or only some ports opened. The fight service
// is closed but kept, so a later start() listens with the same object.
void Sandbox::stop() {
  d->apiEndpoint.reset();
  d->webEndpoint.reset();
  d->apiPort = d->webPort = 0;
  if (d->fight) d->fight->close();
}

QString Sandbox::errorText() const { return d->error; }
quint16 Sandbox::apiPort() const { return d->apiPort; }
quint16 Sandbox::webPort() const { return d->webPort; }
quint16 Sandbox::fightPort() const { return d->fight ? d->fight->port() : 0; }

qint64 Sandbox::createAccount(const QString& identity, const QString& pseudo) {
  if (!d->databaseOpen) return 0;
  return d->players.create(identity, pseudo);
}

qint64 Sandbox::startComputerGame(qint64 userId) {
  if (!d->fight || !d->characters.find(userId)) return 0;
  // A second user id of 0 stands for the computer.
  return d->fight->createGame(userId, 0);
}

qint64 Sandbox::startPlayerGame(qint64 user1, qint64 user2) {
  // Both characters are looked up before the game is created, and a user cannot be put against
  // themselves.
  if (!d->fight || user1 == user2 || !d->characters.find(user1) || !d->characters.find(user2)) return 0;
  return d->fight->createGame(user1, user2);
}

QList<RecordedRequest> Sandbox::recordedRequests() const { return d->records; }

QStringList Sandbox::recordedCommands() const { return d->fight ? d->fight->recordedCommands() : QStringList(); }

void Sandbox::clearRecords() {
  d->records.clear();
  if (d->fight) d->fight->clearRecords();
}

void Sandbox::setCatalogueRelease(const QString& releasedb) {
  // Without an open database there is no context, and this setter does nothing; the other context
  // setters below behave alike.
  if (d->context) d->context->releasedb = releasedb;
}

void Sandbox::setServerRelease(const QString& release) {
  if (d->context) d->context->release = release;
}

void Sandbox::setVersusComputerDelay(int seconds) {
  if (d->context) d->context->versusComputerDelay = seconds;
}

void Sandbox::setComputerAnswerDelay(int seconds) {
  if (d->context) d->context->computerAnswerDelay = seconds;
}

void Sandbox::advanceClock(int seconds) {
  // Shifts add up: 60 seconds and then 30 put the clock 90 ahead.
  if (d->context) d->context->clockOffset += seconds;
}

void Sandbox::giveExperience(qint64 userId, int xp) {
  // Goes through the same call as a reward, with 0 gold, so only the experience changes.
  if (d->databaseOpen) d->characters.addReward(userId, 0, xp);
}

qint64 Sandbox::createComputerPlayer(const QString& pseudo, int xp, bool awake) {
  return d->databaseOpen ? addComputerPlayer(d->social, pseudo, xp, awake) : 0;
}

bool Sandbox::arrangeFight(qint64 idg, const std::function<void(FightRules&)>& change) {
  return d->fight && d->fight->arrange(idg, change);
}

void Sandbox::setNextWinReward(const QList<int>& itemIds, int gold, int xp) {
  if (!d->context) return;
  d->context->nextWinReward = ApiContext::FixedReward{std::vector<int>(itemIds.begin(), itemIds.end()), gold, xp};
}

void Sandbox::dropFightConnections() {
  if (d->fight) d->fight->dropConnections();
}

void Sandbox::setTutorialDone(qint64 userId) {
  if (d->databaseOpen) d->accounts.setTuto(userId, 1);
}

qint64 Sandbox::giveCard(qint64 userId, int itemId, bool inDeck) {
  // The item and the character are checked first, so no card is added for an unknown one of
  // either.
  if (!d->databaseOpen || !findItem(itemId) || !d->characters.find(userId)) return 0;
  return d->library.add(userId, itemId, inDeck);
}

bool Sandbox::setGold(qint64 userId, int gold) { return d->databaseOpen && d->characters.setGold(userId, gold); }

void Sandbox::setLanguage(qint64 userId, const QString& lang) {
  if (d->databaseOpen) d->accounts.setLang(userId, lang);
}

void Sandbox::setGuildLordCheck(std::function<bool(qint64 userId)> isLord) {
  if (d->context) d->context->isGuildLord = std::move(isLord);
}

void Sandbox::setWorldMapWon(qint64 userId, int count) {
  if (!d->databaseOpen) return;
  // Points count from 1 and stop at the end of the road: a count of 5 on a road of 3 fights marks
  // points 1, 2 and 3. A count of 0 or less marks none.
  for (int point = 1; point <= count && roadFight(point); ++point) d->worldMap.recordPointWon(userId, point);
}

}  // namespace sandbox
