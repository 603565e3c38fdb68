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
// nested deeper than this is refused before it is parsed.
constexpr int kMaxDepth = 128;
// True when [first, last) opens more than maxDepth lists or objects at once.
bool tooDeep(const char* first, const char* last, int maxDepth = kMaxDepth);

// Parses text; nullopt when it is not JSON or nested too deep (never throws).
std::optional<Json> parse(const QByteArray& bytes);
std::optional<Json> parse(const QString& text);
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
// Entries of a list, or values of an object; 0 for anything else.
std::size_t count(const Json& value);
// Calls fn on each element of a list, or each value of an object, in order.
void forEach(const Json& value, const std::function<void(const Json&)>& fn);
// The elements of a list, or the values of an object, as a list.
Json values(const Json& value);

Json fromQString(const QString& s);

}  // namespace json
