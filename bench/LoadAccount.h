#pragma once
// One simulated player for the load bench, doing what the client's main menu
// does: a token first, then the fight-request poll every 3000 ms, the summary
// now and then, and spells in the versus queue (its poll every 2000 ms) that
// end in a short fight given up on the fight port.
// Header only: every bench/*.cpp is a program of its own.
#include "LoadHttp.h"

#include <QRandomGenerator>
#include <QTimer>
#include <nlohmann/json.hpp>
#include <vector>

namespace benchload {

struct LoadStats {
  std::vector<qint64> micros;  // one per answered request
  int errors = 0;              // no answer, a status other than 200, or a body that is not JSON
  int fights = 0;
  int fightsRefused = 0;  // the fight port did not take the sign-in
};

struct Ports {
  quint16 api = 0, fight = 0;
};

class SimulatedAccount : public QObject {
 public:
  // speedup divides every period; the fight port 0 means there is none (fights are skipped).
  SimulatedAccount(const QByteArray& identity, Ports ports, double speedup, quint32 seed, LoadStats& stats,
                   QObject* parent = nullptr)
      : QObject(parent),
        identity_(identity),
        ports_(ports),
        speedup_(speedup),
        random_(seed),
        stats_(stats),
        http_(ports.api, this) {
    for (QTimer* t : {&requestsPoll_, &versusPoll_}) t->setTimerType(Qt::PreciseTimer);
    requestsPoll_.setInterval(scaled(3000));
    versusPoll_.setInterval(scaled(2000));
    connect(&requestsPoll_, &QTimer::timeout, this, [this] { pollRequests(); });
    connect(&versusPoll_, &QTimer::timeout, this, [this] { pollVersus(); });
  }

  ~SimulatedAccount() override { fightSocket_.disconnect(this); }

  // Signs in as the client does (token, then the account), then polls until stop().
  void start() {
    running_ = true;
    get("/V1/gettoken/" + identity_, [this](const nlohmann::json& reply) {
      const auto bearer = reply.find("bearer");
      if (bearer == reply.end() || !bearer->is_string()) return;
      auth_ = "Authorization: Bearer " + QByteArray::fromStdString(bearer->get<std::string>()) + "\r\n";
      get("/V1/users/?id=me", [this](const nlohmann::json& user) {
        userId_ = user.value("userid", 0LL);
        showMenu();
      });
    });
  }
  void stop() {
    running_ = false;
    requestsPoll_.stop();
    versusPoll_.stop();
    fightSocket_.abort();
  }
  qsizetype queued() const { return http_.queued(); }

 private:
  int scaled(int ms) const { return std::max(1, int(ms / speedup_)); }
  int randomMs(int from, int to) { return scaled(from + int(random_.bounded(quint32(to - from)))); }

  void get(const QByteArray& target, std::function<void(const nlohmann::json&)> then = {}) {
    call("GET", target, {}, std::move(then));
  }
  void call(const QByteArray& method, const QByteArray& target, const QByteArray& body,
            std::function<void(const nlohmann::json&)> then = {}) {
    http_.send(method, target, auth_, body, [this, then = std::move(then)](const HttpResult& r) {
      const nlohmann::json reply = nlohmann::json::parse(r.body.toStdString(), nullptr, false);
      if (r.status != 200 || !reply.is_object()) {
        ++stats_.errors;
        return;
      }
      stats_.micros.push_back(r.micros);
      if (then && running_) then(reply);
    });
  }

  // The menu: the summary once, the request poll, and a spell in the versus queue some seconds later.
  void showMenu() {
    if (!running_) return;
    get("/V1/persos/?id=me");
    requestsPoll_.start();
    QTimer::singleShot(randomMs(10000, 40000), this, [this] { joinVersus(); });
  }

  void pollRequests() {
    get("/V1/games/requests/?id=me&type=to");
    if (random_.bounded(10) == 0) get("/V1/persos/?id=me");
  }

  void joinVersus() {
    if (!running_) return;
    queuedSince_ = 0;
    call("POST", "/V1/games/", "type=versus", [this](const nlohmann::json&) { versusPoll_.start(); });
  }

  void pollVersus() {
    // A long wait without a game: the player leaves the queue and tries again later.
    if (++queuedSince_ * versusPoll_.interval() > scaled(30000)) {
      versusPoll_.stop();
      call("DELETE", "/V1/games/", "");
      QTimer::singleShot(randomMs(10000, 40000), this, [this] { joinVersus(); });
      return;
    }
    get("/V1/games/?id=me&type=versus", [this](const nlohmann::json& reply) {
      const auto game = reply.find("gamespending");
      if (game == reply.end() || !game->is_object() || !versusPoll_.isActive()) return;
      versusPoll_.stop();
      fight(game->value("idg", 0LL), game->value("pwd", std::string()));
    });
  }

  // The menu's polls stop while the player fights; this player gives up after a few seconds.
  void fight(qint64 idg, const std::string& pwd) {
    requestsPoll_.stop();
    ++stats_.fights;
    if (ports_.fight == 0 || idg == 0) return showMenu();
    fightSocket_.abort();
    fightSocket_.disconnect(this);
    connect(&fightSocket_, &QTcpSocket::connected, this,
            [this, pwd] { fightSocket_.write(QByteArray::number(userId_) + "/" + QByteArray::fromStdString(pwd)); });
    auto answer = std::make_shared<QByteArray>();
    connect(&fightSocket_, &QTcpSocket::readyRead, this, [this, answer] {
      if (answer->size() < 4096) *answer += fightSocket_.readAll();
    });
    QTimer::singleShot(randomMs(5000, 15000), this, [this, answer] {
      if (!answer->contains(R"("password":"ok")")) ++stats_.fightsRefused;
      if (fightSocket_.state() == QAbstractSocket::ConnectedState) {
        fightSocket_.write("killme|");
        fightSocket_.flush();
      }
      fightSocket_.disconnectFromHost();
      showMenu();
    });
    fightSocket_.connectToHost(QHostAddress::LocalHost, ports_.fight);
  }

  QByteArray identity_;
  Ports ports_;
  double speedup_;
  QRandomGenerator random_;
  LoadStats& stats_;
  KeepAliveHttp http_;
  QByteArray auth_;
  QTimer requestsPoll_, versusPoll_;
  QTcpSocket fightSocket_;
  qint64 userId_ = 0;
  int queuedSince_ = 0;
  bool running_ = false;
};

}  // namespace benchload
