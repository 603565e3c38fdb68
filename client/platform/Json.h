#pragma once
// Loose JSON helpers: replies from outside are untrusted, so every accessor
// tolerates a missing key or a value of the wrong type.
#include <nlohmann/json.hpp>
#include <QString>
#include <functional>
#include <optional>

using Json = nlohmann::ordered_json;

namespace json {

// Copies, comparisons and dumps of a value recurse once per level, so text
// nested deeper than this is refused while it is parsed.
constexpr int kMaxDepth = 128;

// Bounds on the work one parse may do, so that no text from outside can hold
// the thread however it is shaped: the objects of ordered_json search their
// keys one by one, and every value costs an allocation.
struct ParseLimits {
  std::size_t maxKeysPerObject;  // members written in one object, repeated keys included
  std::size_t maxValues;         // values of every kind in the whole text, containers included
  int maxDepth = kMaxDepth;      // lists and objects open at once
};
// A game API reply or the stored catalogue. The largest is the catalogue: 20 000
// items take 8 MB, 650 000 values, and its largest object has 13 keys.
constexpr ParseLimits kReplyLimits{10000, 8000000};
// One message of the fight server. The largest, a list of a few hundred cards,
// takes a few thousand values.
constexpr ParseLimits kMessageLimits{10000, 500000};

// Parses text; nullopt when it is not JSON or goes past the limits (never throws).
std::optional<Json> parse(const char* first, const char* last, const ParseLimits& limits = kReplyLimits);
std::optional<Json> parse(const QByteArray& bytes, const ParseLimits& limits = kReplyLimits);
std::optional<Json> parse(const QString& text, const ParseLimits& limits = kReplyLimits);
QString dump(const Json& value);

// The value under key of an object, or null when absent or not an object.
const Json& at(const Json& object, const char* key);
bool has(const Json& object, const char* key);

// Text form: strings as they are, numbers in decimal, booleans "true"/"false", null "".
QString text(const Json& value);
// Whole number: numbers truncated (and held within range), numeric texts read, anything else fallback.
long long integer(const Json& value, long long fallback = 0);
double number(const Json& value, double fallback = 0);
// 1, "1", true.
bool isOne(const Json& value);
// Truthy in the loose sense: non-zero number, non-empty text other than "0"/"false", true, non-empty container.
bool truthy(const Json& value);
// "12" equals 12; texts compare as texts, numbers numerically.
bool looseEqual(const Json& a, const Json& b);
// A key for hashing ids: values that looseEqual holds equal get the same key (the
// converse need not hold, so a look-up compares with looseEqual after it).
std::string looseKey(const Json& id);
// Entries of a list, or values of an object; 0 for anything else.
std::size_t count(const Json& value);
// Calls fn on each element of a list, or each value of an object, in order.
void forEach(const Json& value, const std::function<void(const Json&)>& fn);
// The elements of a list, or the values of an object, as a list.
Json values(const Json& value);

Json fromQString(const QString& s);

}  // namespace json
