/*
 * Runs a sandbox inside the test process and talks to it the way separate clients would. player()
 * posts the sign-up form to the web port, exchanges the device identity for a token on the API
 * port and returns both id and token in a Player. That Player is then handed to every later call,
 * which makes the request in its name. The constructor reports a failed start only through
 * started, so a test should check it before anything else.
 */
#pragma once
// A sandbox on ephemeral ports, without the computer-played players unless asked,
// and players signed up through the web host who call the game API with their
// own tokens over real HTTP.
#include "ApiRequest.h"
#include "Sandbox.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// A default Player has an empty token, which is how player() asks for its first one.
struct Player {
  qint64 id = 0;
  QString token;
  QString pseudo;
};

class SocialSandbox {
 public:
  explicit SocialSandbox(bool socialSeed = false, bool welcome = false, const QString& databaseFile = {}) {
    sandbox::Options options;
    options.databaseFile = databaseFile;
    // Port 0 lets the system pick a free port, so the real numbers have to be asked from the
    // server once it has started.
    options.apiPort = options.webPort = options.fightPort = 0;
    options.socialSeed = socialSeed;
    options.welcomeNewPlayers = welcome;
    server = std::make_unique<sandbox::Sandbox>(options);
    started = server->start();
    server->setComputerAnswerDelay(0);
  }

  // Signs up as a new device would, then takes a token; id 0 when something failed.
  Player player(const QString& pseudo, int xp = 0, const QString& lang = "en") {
    // The identity follows from the name, so two players of one sandbox need different names. It
    // also goes unescaped into the token's path, which calls for plain names.
    const QString identity = "DEV-" + pseudo;
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/signup/appprocess").arg(server->webPort())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // All three values go into one arg() call. Chained calls would take an escape such as %89 in
    // the encoded name for a place marker.
    QNetworkReply* reply = net.post(request, QString("uuid=%1&pseudo=%2&sex=1&race=1&align=1&lang=%3")
                                                 .arg(identity, QString(QUrl::toPercentEncoding(pseudo)), lang)
                                                 .toUtf8());
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished()) done.wait(20000);
    reply->deleteLater();
    Player p;
    p.pseudo = pseudo;
    p.token = QString::fromStdString(call({}, "GET", "/gettoken/" + identity).json.value("bearer", ""));
    p.id = call(p, "GET", "/users/?id=me").json.value("userid", 0LL);
    if (xp > 0) server->giveExperience(p.id, xp);
    return p;
  }

  ApiReply call(const Player& who, const QByteArray& method, const QString& path, const QString& form = {}) {
    // The path is inserted last, so percent escapes in it are not scanned for place markers.
    return sendApiRequest(net, method, QUrl(QString("http://127.0.0.1:%1/V1%2").arg(server->apiPort()).arg(path)),
                          who.token, form.toUtf8());
  }
  Json get(const Player& who, const QString& path) { return call(who, "GET", path).json; }

  Json pending(const Player& who) { return get(who, "/games/?id=me")["gamespending"]; }
  Json summary(const Player& who) { return get(who, "/persos/?id=me"); }
  // The user ids of a list of records, in reply order.
  static QList<qint64> ids(const Json& list, const char* key = "userid") {
    QList<qint64> result;
    if (list.is_array())
      for (const Json& record : list) result << record.value(key, 0LL);
    return result;
  }

  static QStringList keys(const Json& object) {
    QStringList result;
    if (object.is_object())
      for (const auto& [key, value] : object.items()) result << QString::fromStdString(key);
    return result;
  }

  void befriend(const Player& a, const Player& b) {
    // The request has to come first, because the second call accepts it by naming the user who
    // asked.
    call(a, "POST", "/friends/requests/", "pseudo=" + b.pseudo);
    call(b, "POST", "/friends/", QString("id=%1").arg(a.id));
  }

  std::unique_ptr<sandbox::Sandbox> server;
  bool started = false;
  QNetworkAccessManager net;
};
