#include "Catalogue.h"

namespace cards {

namespace {

// Checks a catalogue list as json::parse would (the reply limits included) and
// notes each record's id, without building the records.
class ListScan {
 public:
  explicit ListScan(const json::ParseLimits& limits) : limits_(limits) {}

  std::vector<Json> ids;  // one per record, null when it has none
  // The text is something this scan does not take (not a list, an id that is a
  // list or an object): parse it whole instead.
  bool unusual = false;

  bool null() { return scalar(Json()); }
  bool boolean(bool b) { return scalar(Json(b)); }
  bool number_integer(Json::number_integer_t n) { return scalar(Json(n)); }
  bool number_unsigned(Json::number_unsigned_t n) { return scalar(Json(n)); }
  bool number_float(Json::number_float_t d, const Json::string_t&) { return scalar(Json(d)); }
  bool string(Json::string_t& s) { return atId() || depth_ == 0 ? scalar(Json(s)) : count(); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(true); }
  bool start_array(std::size_t) { return open(false); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(Json::string_t& name) {
    if (++keys_.back() > limits_.maxKeysPerObject) return false;
    idNext_ = keys_.size() == 2 && name == "id";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

 private:
  // Every value counts against the limit; a value at depth 1 starts a record.
  bool count() {
    if (++values_ > limits_.maxValues) return false;
    if (depth_ == 1) ids.emplace_back();
    return true;
  }
  bool atId() const { return idNext_ && depth_ == 2; }
  bool scalar(Json&& value) {
    if (depth_ == 0) return !(unusual = true);
    const bool id = atId();
    if (!count()) return false;
    if (id) ids.back() = std::move(value);  // a repeated key: the last value counts
    idNext_ = false;
    return true;
  }
  bool open(bool object) {
    if (depth_ == 0 && object) return !(unusual = true);
    if (atId()) return !(unusual = true);
    if (depth_ >= limits_.maxDepth || !count()) return false;
    ++depth_;
    keys_.push_back(0);
    idNext_ = false;
    return true;
  }
  bool close() {
    --depth_;
    keys_.pop_back();
    return true;
  }

  const json::ParseLimits& limits_;
  int depth_ = 0;
  std::size_t values_ = 0;
  std::vector<std::size_t> keys_;  // per open container (lists count none)
  bool idNext_ = false;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where each element of a list that ListScan took lies in the text.
std::vector<std::pair<qsizetype, qsizetype>> elementSpans(const QByteArray& text) {
  std::vector<std::pair<qsizetype, qsizetype>> spans;
  const qsizetype n = text.size();
  qsizetype i = text.indexOf('[') + 1;
  int depth = 0;
  qsizetype start = -1;
  for (; i > 0 && i < n; ++i) {
    const char c = text[i];
    if (c == '"') {
      if (start < 0) start = i;
      for (++i; i < n && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '{' || c == '[') {
      if (start < 0) start = i;
      ++depth;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    } else if (depth == 0 && (c == ',' || c == ']')) {
      qsizetype end = i;
      while (end > start && isSpace(text[end - 1])) --end;
      if (start >= 0) spans.emplace_back(start, end - start);
      start = -1;
      if (c == ']') break;
    } else if (start < 0 && !isSpace(c)) {
      start = i;
    }
  }
  return spans;
}

}  // namespace

void Catalogue::clear() {
  bigdb_.reset();
  text_.clear();
  spans_.clear();
  parsed_.clear();
  records_.clear();
  index_.clear();
}

void Catalogue::index(const Json& id, std::size_t record) { index_.emplace(json::looseKey(id), record); }

void Catalogue::setBigdb(Json items) {
  clear();
  bigdb_ = items.is_array() || items.is_object() ? std::move(items) : Json::array();
  for (const Json& record : *bigdb_) {
    index(json::at(record, "id"), records_.size());
    records_.push_back(&record);
  }
}

void Catalogue::setBigdbText(QByteArray text) {
  ListScan scan(json::kReplyLimits);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.constBegin(), text.constEnd(), &scan);
  } catch (const std::exception&) { ok = false; }
  const auto parseWhole = [this, &text] {
    auto parsed = json::parse(text);
    setBigdb(parsed && parsed->is_array() ? std::move(*parsed) : Json::array());
  };
  if (scan.unusual) return parseWhole();
  clear();
  if (!ok) {
    bigdb_ = Json::array();
    return;
  }
  spans_ = elementSpans(text);
  // The scan has checked the text; a split that disagrees with it would be a fault of the split.
  if (spans_.size() != scan.ids.size()) return parseWhole();
  text_ = std::move(text);
  parsed_.resize(spans_.size());
  for (std::size_t i = 0; i < scan.ids.size(); ++i) index(scan.ids[i], i);
}

const Json& Catalogue::bigdb() const {
  if (!bigdb_) {
    auto parsed = json::parse(text_);
    bigdb_ = parsed && parsed->is_array() ? std::move(*parsed) : Json::array();
  }
  return *bigdb_;
}

const Json* Catalogue::record(std::size_t i) const {
  if (spans_.empty()) return i < records_.size() ? records_[i] : nullptr;
  if (i >= parsed_.size()) return nullptr;
  if (!parsed_[i]) {
    const char* first = text_.constData() + spans_[i].first;
    auto parsed = json::parse(first, first + spans_[i].second);
    parsed_[i] = std::make_unique<Json>(parsed ? std::move(*parsed) : Json());
  }
  return parsed_[i].get();
}

const Json* Catalogue::findBigDb(const Json& id) const {
  if (id.is_null()) return nullptr;
  // Few records share a key; the first in catalogue order that matches wins.
  std::size_t best = SIZE_MAX;
  const auto [first, last] = index_.equal_range(json::looseKey(id));
  for (auto it = first; it != last; ++it) {
    if (it->second >= best) continue;
    const Json* r = record(it->second);
    if (r && json::looseEqual(json::at(*r, "id"), id)) best = it->second;
  }
  return best == SIZE_MAX ? nullptr : record(best);
}

}  // namespace cards
