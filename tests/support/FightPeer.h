#pragma once
// A raw client of the sandbox's fight port: sends bytes as given, keeps every
// byte and every message received. Optionally from another loopback address,
// so that a test can stand for several sources.
#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class FightPeer {
 public:
  using Json = nlohmann::ordered_json;

  explicit FightPeer(quint16 port, const QHostAddress& from = QHostAddress());
  bool connected();
  void send(const QByteArray& bytes);
  // Waits for one more message of this kind than there was (after sending the command, if any);
  // an empty object when none comes.
  Json next(const std::string& rettype, const QByteArray& command = {});
  bool closedByServer();
  // The password answer of a sign-in line: "ok", "no", or "" when none came.
  std::string signIn(const QByteArray& line);

  QTcpSocket socket;
  QByteArray raw;  // every byte received
  std::vector<Json> messages;

 private:
  size_t count(const std::string& rettype) const;
  void take();
  QByteArray pending_;
};
