// Any bytes as the fight server's stream: through the byte seam into the fight
// connection, its framing and its dispatcher, to a sink that only looks. The
// stream arrives in chunks whose length follows from the input's, so that lines
// and characters are cut at varied places. A refreshme message carrying
// victory closes the connection, as the end of a fight does.
#include "net/FightConnection.h"
#include "net/FightDispatcher.h"
#include "net/FightMessageSink.h"
#include "FuzzChannel.h"
#include "platform/ByteChannel.h"

#include <QLoggingCategory>
#include <cstdint>
#include <memory>

namespace {

class LookingSink : public net::FightMessageSink {
 public:
  std::function<void()> onVictory;
  void onAnimList(const Json& a) override {
    json::forEach(a, [](const Json& e) { (void)json::text(e); });
  }
  void onPassword(bool) override {}
  void doVSComplete(const Json& m) override { (void)json::text(json::at(json::at(m, "P1"), "name")); }
  void doRefreshMeComplete(const Json& m) override {
    if (json::has(m, "victory") && onVictory) onVictory();
  }
  void doRefreshStatusComplete(const Json& m) override { (void)json::integer(json::at(m, "hurry1")); }
  void doOPComplete(const Json& m) override { (void)json::text(json::at(m, "t1play")); }
  void doMyReadyComplete(const Json& l) override { (void)json::count(l); }
  void doMyInUsedComplete(const Json& l) override { (void)json::count(l); }
  void doYourInUsedComplete(const Json& l) override { (void)json::count(l); }
  void getPlayableSock() override {}
  void doGetPlayableComplete(const Json& p) override { (void)json::count(p); }
  void doOnTransComplete(const Json& m) override { (void)json::count(json::at(m, "transac")); }
  bool transactionPaneEmpty() const override { return false; }
  void pitemdo(const Json& i) override { (void)json::text(json::at(i, "id")); }
  void doPlayAnimComplete(const Json&, const Json&, const Json&) override {}
  void doItemUseAnimComplete(const Json&, const Json&, const Json&) override {}
  void refreshTest(const Json& m) override { (void)net::FightDispatcher::flagsToRequest(m); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The connection's diagnostics would drown the fuzzer's own output.
  QLoggingCategory::setFilterRules(QStringLiteral("card.*=false"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto* channel = new FuzzChannel;
  net::FightConnection connection{std::unique_ptr<platform::ByteChannel>(channel)};
  LookingSink sink;
  sink.onVictory = [&connection] { connection.close(); };
  connection.setSink(&sink);
  connection.setCredentials("7", "secret");
  connection.connect("127.0.0.1", 4000);

  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype chunk = 1 + qsizetype(size % 509);
  for (qsizetype at = 0; at < bytes.size(); at += chunk) {
    // A closed connection receives nothing more until it is opened again.
    if (!channel->isOpen()) connection.connect("127.0.0.1", 4000);
    emit channel->dataArrived(bytes.mid(at, chunk));
  }
  return 0;
}
