// Any bytes as a game API reply or a fight message: the bounded parse under
// both sets of limits, then every loose helper over every value it built. The
// bounded parse must build exactly what nlohmann's own parser builds whenever
// it accepts a text, and must refuse every text that parser refuses.
#include "platform/Json.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

// Every helper on one value; prev is the value visited before it, for the comparisons.
void useHelpers(const Json& value, const Json& prev) {
  (void)json::text(value);
  (void)json::integer(value, -1);
  (void)json::number(value, -1);
  (void)json::isOne(value);
  (void)json::truthy(value);
  check(json::looseEqual(value, value));
  check(json::looseEqual(value, prev) == json::looseEqual(prev, value));
  (void)json::at(value, "id");
  (void)json::has(value, "rettype");
  std::size_t visited = 0;
  json::forEach(value, [&](const Json&) { ++visited; });
  check(visited == json::count(value));
  check(json::values(value).size() == visited);
}

void walk(const Json& value, const Json& prev) {
  useHelpers(value, prev);
  const Json* last = &value;
  if (value.is_structured())
    for (const Json& child : value) {
      walk(child, *last);
      last = &child;
    }
}

void parseAndUse(const char* first, const char* last, const json::ParseLimits& limits) {
  const std::optional<Json> value = json::parse(first, last, limits);
  const Json plain = Json::parse(first, last, nullptr, /*allow_exceptions=*/false);
  if (plain.is_discarded()) check(!value);
  if (!value) return;
  check(*value == plain);
  walk(*value, Json());
  // What the client writes back out (the ontrans cache, the stored catalogue)
  // reads back as the same text (a number beyond double's range is written null).
  const QString text = json::dump(*value);
  const std::optional<Json> again = json::parse(text, limits);
  check(again && json::dump(*again) == text);
  (void)json::fromQString(json::text(*value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* first = reinterpret_cast<const char*>(data);
  parseAndUse(first, first + size, json::kReplyLimits);
  parseAndUse(first, first + size, json::kMessageLimits);
  parseAndUse(first, first + size, json::ParseLimits{4, 64, 8});
  return 0;
}
