#pragma once
// A fight client over a real socket that keeps every message the fight server sent.
#include <QByteArray>
#include <QList>
#include <QTcpSocket>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class FightPeer {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr int kWait = 10000;

  explicit FightPeer(quint16 port);
  bool connected();
  void send(const QByteArray& bytes);
  // Sends the bytes as separate segments.
  void sendSplit(const QList<QByteArray>& parts);
  std::vector<Json> of(const std::string& rettype) const;
  // Sends the command, then waits for one more message of this kind than there was before.
  Json next(const std::string& rettype, const QByteArray& command = {});
  bool has(const std::string& rettype, size_t count);
  bool closedByServer();

  QTcpSocket socket;
  std::vector<Json> messages;
  QByteArray raw;

 private:
  void take();
};
