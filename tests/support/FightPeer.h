#pragma once
// A fight client over a real socket that keeps every message the fight
// server sent it, for tests of the sandbox's fight port.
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
  // The messages of one kind received so far.
  std::vector<Json> of(const std::string& rettype) const;
  // Waits for one more message of this kind than there was before the call
  // (after sending `command`, when given); an empty object on a time-out.
  Json next(const std::string& rettype, const QByteArray& command = {});
  bool has(const std::string& rettype, size_t count);
  bool closedByServer();

  QTcpSocket socket;
  std::vector<Json> messages;
  int unreadable = 0;  // pieces that were not a JSON object

 private:
  void take();
  QByteArray raw_;
};
