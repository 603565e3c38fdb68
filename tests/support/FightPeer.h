#pragma once
// A fight client over a real socket for tests of the sandbox's fight port:
// sends bytes as given, keeps every byte and every message the server sent it.
// Optionally from another loopback address, so that a test can stand for
// several sources.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpSocket>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class FightPeer {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr int kWait = 10000;

  explicit FightPeer(quint16 port, const QHostAddress& from = QHostAddress());
  bool connected();
  void send(const QByteArray& bytes);
  // Sends the bytes as separate segments.
  void sendSplit(const QList<QByteArray>& parts);
  // The messages of one kind received so far.
  std::vector<Json> of(const std::string& rettype) const;
  // Waits for one more message of this kind than there was before the call
  // (after sending `command`, when given); an empty object on a time-out.
  Json next(const std::string& rettype, const QByteArray& command = {});
  bool has(const std::string& rettype, size_t count);
  bool closedByServer();
  // The password answer of a sign-in line: "ok", "no", or "" when none came.
  std::string signIn(const QByteArray& line);

  QTcpSocket socket;
  QByteArray raw;  // every byte received
  std::vector<Json> messages;
  int unreadable = 0;  // pieces that were not a JSON object

 private:
  size_t count(const std::string& rettype) const;
  void take();
  QByteArray pending_;  // received bytes not yet cut into lines
};
