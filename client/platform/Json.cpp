#include "Json.h"

#include <climits>
#include <cmath>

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
}  // namespace

bool tooDeep(const char* first, const char* last, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (const char* p = first; p < last; ++p) {
    const char c = *p;
    if (inString) {
      if (c == '\\')
        ++p;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::optional<Json> parse(const QByteArray& bytes) {
  if (tooDeep(bytes.constBegin(), bytes.constEnd())) return std::nullopt;
  try {
    return Json::parse(bytes.constBegin(), bytes.constEnd());
  } catch (const std::exception&) { return std::nullopt; }
}

std::optional<Json> parse(const QString& text) { return parse(text.toUtf8()); }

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
