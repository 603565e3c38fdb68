#pragma once
// A client and a sandbox in one process on ephemeral loopback ports, with a
// fresh private storage directory and the test time scale.
#include "Sandbox.h"
#include "app/Gogogo.h"
#include "automation/Driver.h"
#include "platform/PushService.h"

#include <QSize>
#include <QTemporaryDir>
#include <memory>

class E2EFixture {
 public:
  E2EFixture();
  ~E2EFixture();

  // Starts the sandbox on free ports (database in the temporary directory).
  bool startServer(quint32 seed = 1);
  // Restarts the sandbox on the same ports and database (after stopServer).
  bool restartServer();
  void stopServer();
  // Creates an account for a fresh identity and writes the identity into the
  // client's store, as a device that already has a character.
  QString knownDevice(const QString& pseudo = "Tester");
  // The same for the store of another device's storage directory; its identity, and its user id in *userId.
  QString registerDevice(const QString& storageDir, const QString& pseudo, qint64* userId);
  bool startClient(const QSize& stage = QSize(1334, 750), const QString& lang = "en");
  // A client of the running sandbox with its own storage directory, its fight
  // connection over `fight` when given, recording its fights to recordFightTo when set.
  std::unique_ptr<Gogogo> makeClient(const QString& storageDir, std::unique_ptr<platform::PushService> push = nullptr,
                                     const QSize& stage = QSize(1334, 750), const QString& lang = "en",
                                     std::unique_ptr<platform::ByteChannel> fight = nullptr,
                                     const QString& recordFightTo = {});
  // The main menu shows the header from the character summary, and no reconnect screen.
  static bool menuReady(const Gogogo* client);
  // Every HTTP request the process started has had its reply (or failure) handled.
  static bool repliesAllIn();
  void stopClient();
  // Waits until the main menu shows the header from the character summary.
  bool waitForMenu(int timeoutMs = 20000);
  // Presses the download box's button when it appears and waits for the menu.
  bool acceptDownloadAndWaitForMenu(int timeoutMs = 40000);
  // Saves a screenshot for a failing test (into $CARD_SHOT_DIR when set).
  void failShot(const QString& name) const;

  int countRequests(const QString& endpoint, const QString& pathPrefix) const;
  // Forgets the sandbox's records once requests still in flight from a stopped
  // client (its loaders outlive it) have arrived: none for 300 ms.
  void clearRecords();

  QTemporaryDir dir;
  QString dataDir() const { return dir.path() + "/client"; }
  QString dbFile() const { return dir.path() + "/sandbox.sqlite"; }
  std::unique_ptr<sandbox::Sandbox> server;
  std::unique_ptr<Gogogo> client;
  std::unique_ptr<automation::Driver> driver;
  // A slow network in front of the fight connection of the next startClient:
  // each way delayed by this many ms, give or take the jitter (0: none).
  int fightDelayMs = 0, fightJitterMs = 0;
  // The next startClient records its fights there (cardclient --record-fight).
  QString recordFight;
  // The push service the next startClient hands to the client (desktop when none).
  std::unique_ptr<platform::PushService> push;
  QString identity;
  qint64 userId = 0;
  sandbox::Options options;
};
