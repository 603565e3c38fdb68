#pragma once
// The item catalogue `bigdb` and its index by item id. It is replaced as a
// whole (by the sign-in chain, its one writer) and read by every card and list.
//
// The stored catalogue comes as text and stays text: at start the text is only
// checked and its records' ids indexed, and a record is parsed when it is first
// looked up. A parsed record takes about eight times its text, so a start with
// 20 000 items keeps about 10 MB instead of 70.
#include "platform/Json.h"

#include <QByteArray>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cards {

class Catalogue {
 public:
  // The whole list; after setBigdbText it is parsed in full when first asked for.
  const Json& bigdb() const;
  // Anything but a list or an object leaves an empty catalogue.
  void setBigdb(Json items);
  // The same from the catalogue's JSON text: anything but a list within the reply
  // limits leaves an empty catalogue.
  void setBigdbText(QByteArray text);
  // The first record whose id equals id loosely ("7" finds 7 and 7 finds "7"), or nullptr.
  const Json* findBigDb(const Json& id) const;

 private:
  void clear();
  void index(const Json& id, std::size_t record);
  const Json* record(std::size_t i) const;

  mutable std::optional<Json> bigdb_;  // given, or parsed from text_ when asked for
  // The records of a catalogue given as text: where each lies, and those parsed so far.
  QByteArray text_;
  std::vector<std::pair<qsizetype, qsizetype>> spans_;
  mutable std::vector<std::unique_ptr<Json>> parsed_;
  // The records of a catalogue given parsed.
  std::vector<const Json*> records_;
  // Loose key of the id -> record, in catalogue order.
  std::unordered_multimap<std::string, std::size_t> index_;
};

}  // namespace cards
