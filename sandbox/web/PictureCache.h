#pragma once
// The pictures the web host has drawn, kept for the next request up to a
// budget of bytes: the least recently asked-for go first.
#include "api/HttpRequest.h"

#include <QHash>
#include <QString>
#include <list>
#include <optional>

namespace sandbox {

class PictureCache {
 public:
  static constexpr qsizetype kDefaultBudget = 32 * 1024 * 1024;

  explicit PictureCache(qsizetype budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

  // The kept reply, now the most recently used.
  std::optional<HttpReply> find(const QString& key);
  // A reply larger than the whole budget is not kept.
  void insert(const QString& key, const HttpReply& reply);
  qsizetype bytes() const { return bytes_; }

 private:
  using Entry = std::pair<QString, HttpReply>;
  static qsizetype sizeOf(const Entry& e) { return e.first.size() * 2 + e.second.body.size(); }

  qsizetype budget_;
  qsizetype bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  QHash<QString, std::list<Entry>::iterator> index_;
};

}  // namespace sandbox
