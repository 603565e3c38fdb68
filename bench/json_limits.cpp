// The fight connection's parse of one line as long as the framing accepts
// (16 MiB): real sandbox messages against lines shaped to make the parse slow.
// Report each BM_Hostile row as a ratio to BM_BenignLine (bytes per second);
// BM_PlainParseBenign shows what the bounded parse costs over nlohmann's own.
#include "FightStream.h"
#include "QtBenchmarkMain.h"

#include "net/FightFraming.h"
#include "platform/Json.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr qsizetype kLineBytes = net::FightFraming::kMaxLineBytes;

// Pieces from makePiece, each ended by "|", for as long as they fit in one line.
QByteArray lineOf(const std::function<QByteArray(int)>& makePiece) {
  QByteArray line;
  line.reserve(kLineBytes);
  for (int i = 0;; ++i) {
    const QByteArray piece = makePiece(i) + "|";
    if (line.size() + piece.size() > kLineBytes) return line;
    line += piece;
  }
}

// One piece that opens with `head` and repeats `item` (with commas) until the line is full.
QByteArray onePiece(const QByteArray& head, const std::function<QByteArray(int)>& item, const QByteArray& tail) {
  QByteArray piece = head;
  piece.reserve(kLineBytes);
  for (int i = 0; piece.size() < kLineBytes - 64; ++i) piece += (i ? "," : "") + item(i);
  return piece + tail + "|";
}

QByteArray key(int i) { return "\"k" + QByteArray::number(i) + "\":0"; }

QByteArray objectOfKeys(int n) {
  QByteArray text = "{";
  for (int i = 0; i < n; ++i) text += (i ? "," : "") + key(i);
  return text + "}";
}

const QByteArray& benign() {
  static const QByteArray line = [] {
    QList<QByteArray> pieces;
    for (const QByteArray& l : benchdata::playStream(3000))
      for (const QByteArray& piece : l.trimmed().split('|'))
        if (!piece.isEmpty()) pieces << piece;
    return lineOf([&](int i) { return pieces[i % pieces.size()]; });
  }();
  return line;
}

int keyLimit() { return int(json::kMessageLimits.maxKeysPerObject); }
int valueLimit() { return int(json::kMessageLimits.maxValues); }

void parseLine(benchmark::State& state, const QByteArray& line) {
  std::size_t messages = 0;
  for (auto _ : state) {
    net::FightFraming::forEachMessage(line, [&](Json&) {
      ++messages;
      return true;
    });
  }
  benchmark::DoNotOptimize(messages);
  state.SetBytesProcessed(state.iterations() * line.size());
  state.counters["messages"] = double(messages) / double(state.iterations());
}

void BM_BenignLine(benchmark::State& state) { parseLine(state, benign()); }
BENCHMARK(BM_BenignLine)->Unit(benchmark::kMillisecond);

void BM_PlainParseBenign(benchmark::State& state) {
  const QByteArray& line = benign();
  std::size_t messages = 0;
  for (auto _ : state) {
    qsizetype start = 0;
    for (qsizetype bar; (bar = line.indexOf('|', start)) >= 0; start = bar + 1)
      messages += Json::parse(line.constData() + start, line.constData() + bar, nullptr, false).is_object();
  }
  benchmark::DoNotOptimize(messages);
  state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_PlainParseBenign)->Unit(benchmark::kMillisecond);

// One object of 1.3 million keys: refused at the key limit.
void BM_HostileOneObjectManyKeys(benchmark::State& state) {
  static const QByteArray line = onePiece("{", key, "}");
  parseLine(state, line);
}
BENCHMARK(BM_HostileOneObjectManyKeys)->Unit(benchmark::kMillisecond);

// Objects of exactly the key limit, one after the other: every one is parsed.
void BM_HostileObjectsAtKeyLimit(benchmark::State& state) {
  static const QByteArray object = objectOfKeys(keyLimit());
  static const QByteArray line = lineOf([](int) { return object; });
  parseLine(state, line);
}
BENCHMARK(BM_HostileObjectsAtKeyLimit)->Unit(benchmark::kMillisecond);

// One list of two million small objects: refused at the value limit.
void BM_HostileManySmallObjects(benchmark::State& state) {
  static const QByteArray line = onePiece(
      "[", [](int) { return QByteArray(R"({"a":0})"); }, "]");
  parseLine(state, line);
}
BENCHMARK(BM_HostileManySmallObjects)->Unit(benchmark::kMillisecond);

// Messages of small objects at the value limit: every one is parsed.
void BM_HostileSmallObjectsAtValueLimit(benchmark::State& state) {
  // The message, its list, and two values for each object.
  static const QByteArray piece =
      R"({"l":[)" + QByteArray(R"({"a":0},)").repeated(valueLimit() / 2 - 1).chopped(1) + "]}";
  static const QByteArray line = lineOf([](int) { return piece; });
  parseLine(state, line);
}
BENCHMARK(BM_HostileSmallObjectsAtValueLimit)->Unit(benchmark::kMillisecond);

// Objects just below the size at which their keys are indexed, with long keys
// alike but for their last character: the linear search at its most expensive.
void BM_HostileLongAlikeKeys(benchmark::State& state) {
  static const QByteArray piece = [] {
    QByteArray text = "{";
    for (int i = 0; i < 15; ++i) text += (i ? ",\"" : "\"") + QByteArray(200, 'k') + char('a' + i) + "\":0";
    return text + "}";
  }();
  static const QByteArray line = lineOf([](int) { return piece; });
  parseLine(state, line);
}
BENCHMARK(BM_HostileLongAlikeKeys)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
