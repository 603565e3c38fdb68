#include "Json.h"

#include <climits>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace json {

namespace {
const Json& nullValue() {
  static const Json n;
  return n;
}

// A cast of a double beyond the range of long long is undefined; saturate instead.
long long clampToInteger(double d) {
  if (d >= 9223372036854775807.0) return LLONG_MAX;
  if (d <= -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(d);
}

// Builds the value from the parser's events, refusing a text as soon as it goes
// past the limits. Keys of a large object are indexed while it is built, so
// even an object at the key limit costs time linear in its size.
class BoundedBuilder {
 public:
  explicit BoundedBuilder(const ParseLimits& limits) : limits_(limits) {}
  Json take() { return std::move(root_); }

  bool null() { return add(Json(nullptr)); }
  bool boolean(bool b) { return add(Json(b)); }
  bool number_integer(Json::number_integer_t n) { return add(Json(n)); }
  bool number_unsigned(Json::number_unsigned_t n) { return add(Json(n)); }
  bool number_float(Json::number_float_t d, const Json::string_t&) { return add(Json(d)); }
  bool string(Json::string_t& s) { return add(Json(std::move(s))); }
  bool binary(Json::binary_t&) { return false; }  // JSON text has none
  bool start_object(std::size_t) { return open(Json::value_t::object); }
  bool start_array(std::size_t) { return open(Json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(Json::string_t& name);
  bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

 private:
  // Below this many members a linear search is cheaper than an index.
  static constexpr std::size_t kIndexFrom = 16;

  struct OpenContainer {
    explicit OpenContainer(Json* container) : value(container) {}
    Json* value;
    std::size_t keys = 0;
    Json* member = nullptr;                              // where the value after the last key goes
    std::unordered_map<std::string, std::size_t> index;  // key -> position, once the object is large
  };

  Json* place(Json&& value);
  bool add(Json&& value) { return place(std::move(value)) != nullptr; }
  bool open(Json::value_t type);
  bool close() {
    open_.pop_back();
    return true;
  }

  const ParseLimits& limits_;
  Json root_;
  std::vector<OpenContainer> open_;
  std::size_t values_ = 0;
};

Json* BoundedBuilder::place(Json&& value) {
  if (++values_ > limits_.maxValues) return nullptr;
  if (open_.empty()) {
    root_ = std::move(value);
    return &root_;
  }
  OpenContainer& top = open_.back();
  if (top.value->is_array()) {
    auto& elements = top.value->get_ref<Json::array_t&>();
    elements.push_back(std::move(value));
    return &elements.back();
  }
  *top.member = std::move(value);
  return top.member;
}

bool BoundedBuilder::open(Json::value_t type) {
  if (open_.size() >= std::size_t(limits_.maxDepth)) return false;
  Json* container = place(Json(type));
  if (!container) return false;
  // The parent gains no member while this one is open, so the pointer stays valid.
  open_.emplace_back(container);
  return true;
}

bool BoundedBuilder::key(Json::string_t& name) {
  OpenContainer& top = open_.back();
  if (++top.keys > limits_.maxKeysPerObject) return false;
  auto& members = static_cast<Json::object_t::Container&>(top.value->get_ref<Json::object_t&>());
  // A repeated key keeps its first place and takes the last value, as nlohmann's own parser does.
  std::size_t at = members.size();
  if (!top.index.empty()) {
    at = top.index.try_emplace(name, members.size()).first->second;
  } else {
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members[i].first == name) {
        at = i;
        break;
      }
  }
  if (at == members.size()) {
    members.emplace_back(std::move(name), nullptr);
    if (top.index.empty() && members.size() >= kIndexFrom)
      for (std::size_t i = 0; i < members.size(); ++i) top.index.emplace(members[i].first, i);
  }
  top.member = &members[at].second;
  return true;
}

}  // namespace

std::optional<Json> parse(const char* first, const char* last, const ParseLimits& limits) {
  BoundedBuilder builder(limits);
  try {
    if (!Json::sax_parse(first, last, &builder)) return std::nullopt;
  } catch (const std::exception&) { return std::nullopt; }
  return builder.take();
}

std::optional<Json> parse(const QByteArray& bytes, const ParseLimits& limits) {
  return parse(bytes.constBegin(), bytes.constEnd(), limits);
}

std::optional<Json> parse(const QString& text, const ParseLimits& limits) { return parse(text.toUtf8(), limits); }

QString dump(const Json& value) {
  return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& at(const Json& object, const char* key) {
  if (!object.is_object()) return nullValue();
  auto it = object.find(key);
  return it == object.end() ? nullValue() : *it;
}

bool has(const Json& object, const char* key) { return object.is_object() && object.find(key) != object.end(); }

QString text(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_number_unsigned()) return QString::number(value.get<unsigned long long>());
  if (value.is_number_integer()) return QString::number(value.get<long long>());
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (std::abs(d) < 1e15 && d == std::trunc(d)) return QString::number(static_cast<long long>(d));
    return QString::number(d);
  }
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_null()) return {};
  return dump(value);
}

long long integer(const Json& value, long long fallback) {
  // Unsigned first: is_number_integer() holds for unsigned numbers too.
  if (value.is_number_unsigned()) {
    const unsigned long long u = value.get<unsigned long long>();
    return u > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(u);
  }
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_number_float()) return clampToInteger(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_string()) {
    bool ok = false;
    const QString s = text(value).trimmed();
    long long n = s.toLongLong(&ok);
    if (ok) return n;
    const double d = s.toDouble(&ok);
    if (ok && !std::isnan(d)) return clampToInteger(d);
  }
  return fallback;
}

double number(const Json& value, double fallback) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    bool ok = false;
    double d = text(value).trimmed().toDouble(&ok);
    if (ok) return d;
  }
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  return fallback;
}

bool isOne(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() == 1.0;
  if (value.is_string()) return text(value).trimmed() == "1";
  return false;
}

bool truthy(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0.0;
  if (value.is_string()) {
    const QString s = text(value);
    return !s.isEmpty() && s != "0" && s != "false";
  }
  if (value.is_array() || value.is_object()) return !value.empty();
  return false;
}

bool looseEqual(const Json& a, const Json& b) {
  if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  if ((a.is_number() && b.is_string()) || (a.is_string() && b.is_number())) {
    const Json& n = a.is_number() ? a : b;
    bool ok = false;
    double d = text(a.is_string() ? a : b).trimmed().toDouble(&ok);
    return ok && d == n.get<double>();
  }
  if (a.is_string() && b.is_string()) return a.get<std::string>() == b.get<std::string>();
  return a == b;
}

std::string looseKey(const Json& id) {
  const auto keyed = [](char kind, const QString& text) { return kind + text.toStdString(); };
  // Numbers and texts that read as numbers share the key of the number.
  if (id.is_string()) {
    bool ok = false;
    const double d = text(id).trimmed().toDouble(&ok);
    return ok ? keyed('n', text(Json(d))) : keyed('s', text(id));
  }
  // Whole numbers below 10^15 print as their digits either way; the common case, made quick.
  constexpr long long kExact = 1000000000000000;
  if (id.is_number_unsigned() && id.get<unsigned long long>() < kExact)
    return 'n' + std::to_string(id.get<unsigned long long>());
  if (id.is_number_integer() && !id.is_number_unsigned() && std::llabs(id.get<long long>()) < kExact)
    return 'n' + std::to_string(id.get<long long>());
  if (id.is_number()) return keyed('n', text(Json(id.get<double>())));
  return keyed('o', dump(id));
}

std::size_t count(const Json& value) {
  if (value.is_array() || value.is_object()) return value.size();
  return 0;
}

void forEach(const Json& value, const std::function<void(const Json&)>& fn) {
  if (value.is_array() || value.is_object()) {
    const Json copy = value;  // a handler may replace the source while we iterate
    for (const auto& v : copy) fn(v);
  }
}

Json values(const Json& value) {
  Json out = Json::array();
  if (value.is_array() || value.is_object())
    for (const auto& v : value) out.push_back(v);
  return out;
}

Json fromQString(const QString& s) { return Json(s.toStdString()); }

}  // namespace json
