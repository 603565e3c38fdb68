// The fight connection's reading path on a stream the sandbox fight server
// produced (refreshme with animations, status, ontrans, card lists, players,
// playable sets), fed in network-sized chunks, against a bare parse of the
// same messages. Report the ratios to BM_BareParse:
//   BM_FramingAndDispatch  framing + dispatch to a sink that only reads;
//   BM_NlohmannPieces      the parser the dispatcher uses, pieces only.
#include "QtBenchmarkMain.h"
#include "FightStream.h"

#include "net/FightDispatcher.h"
#include "net/FightFraming.h"
#include "net/FightMessageSink.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonDocument>

namespace {

const QByteArray& stream() {
  static const QByteArray bytes = [] {
    QByteArray all;
    for (const QByteArray& line : benchdata::playStream(3000)) all += line;
    return all;
  }();
  return bytes;
}

// The size a TCP read typically hands over.
constexpr qsizetype kChunk = 1460;

// Touches what each handler receives and nothing more.
class ReadingSink : public net::FightMessageSink {
 public:
  std::size_t seen = 0;
  void onAnimList(const Json& a) override { seen += json::count(a); }
  void onPassword(bool ok) override { seen += ok; }
  void doVSComplete(const Json& m) override { seen += m.size(); }
  void doRefreshMeComplete(const Json& m) override { seen += m.size(); }
  void doRefreshStatusComplete(const Json& m) override { seen += m.size(); }
  void doOPComplete(const Json& m) override { seen += m.size(); }
  void doMyReadyComplete(const Json& l) override { seen += json::count(l); }
  void doMyInUsedComplete(const Json& l) override { seen += json::count(l); }
  void doYourInUsedComplete(const Json& l) override { seen += json::count(l); }
  void getPlayableSock() override { ++seen; }
  void doGetPlayableComplete(const Json& p) override { seen += json::count(p); }
  void doOnTransComplete(const Json& m) override { seen += m.size(); }
  bool transactionPaneEmpty() const override { return false; }
  void pitemdo(const Json& i) override { seen += i.size(); }
  void doPlayAnimComplete(const Json&, const Json&, const Json&) override { ++seen; }
  void doItemUseAnimComplete(const Json&, const Json&, const Json&) override { ++seen; }
  void refreshTest(const Json& m) override { seen += net::FightDispatcher::flagsToRequest(m).size(); }
};

// Calls fn on every "|"-ended piece of every line of the stream.
template <typename Fn>
void forEachPiece(const QByteArray& bytes, Fn&& fn) {
  qsizetype start = 0;
  for (;;) {
    const qsizetype bar = bytes.indexOf('|', start);
    if (bar < 0) return;
    qsizetype from = start;
    while (from < bar && bytes.at(from) == '\n') ++from;
    fn(QByteArrayView(bytes.constData() + from, bar - from));
    start = bar + 1;
  }
}

void setCounters(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * stream().size());
  state.counters["lines"] = double(stream().count('\n'));
}

void BM_BareParse(benchmark::State& state) {
  const QByteArray& bytes = stream();
  for (auto _ : state) {
    std::size_t objects = 0;
    forEachPiece(bytes, [&](QByteArrayView piece) {
      objects += QJsonDocument::fromJson(QByteArray::fromRawData(piece.data(), piece.size())).isObject();
    });
    benchmark::DoNotOptimize(objects);
  }
  setCounters(state);
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_NlohmannPieces(benchmark::State& state) {
  const QByteArray& bytes = stream();
  for (auto _ : state) {
    std::size_t objects = 0;
    forEachPiece(bytes, [&](QByteArrayView piece) {
      objects += Json::parse(piece.begin(), piece.end(), nullptr, false).is_object();
    });
    benchmark::DoNotOptimize(objects);
  }
  setCounters(state);
}
BENCHMARK(BM_NlohmannPieces)->Unit(benchmark::kMillisecond);

void BM_FramingAndDispatch(benchmark::State& state) {
  const QByteArray& bytes = stream();
  ReadingSink sink;
  net::FightDispatcher dispatcher(&sink);
  for (auto _ : state) {
    net::FightFraming framing;
    for (qsizetype at = 0; at < bytes.size(); at += kChunk) {
      framing.append(bytes.mid(at, kChunk));
      for (const QByteArray& line : framing.takeLines()) dispatcher.goResponse(line);
    }
    if (!framing.pending().isEmpty()) state.SkipWithError("stream did not end on a line feed");
  }
  benchmark::DoNotOptimize(sink.seen);
  if (sink.seen == 0) state.SkipWithError("nothing reached the sink");
  setCounters(state);
}
BENCHMARK(BM_FramingAndDispatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
