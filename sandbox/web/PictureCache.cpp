#include "PictureCache.h"

namespace sandbox {

std::optional<HttpReply> PictureCache::find(const QString& key) {
  const auto it = index_.constFind(key);
  if (it == index_.constEnd()) return std::nullopt;
  entries_.splice(entries_.begin(), entries_, *it);
  return entries_.front().second;
}

void PictureCache::insert(const QString& key, const HttpReply& reply) {
  if (const auto old = index_.constFind(key); old != index_.constEnd()) {
    bytes_ -= sizeOf(**old);
    entries_.erase(*old);
    index_.erase(old);
  }
  Entry entry{key, reply};
  if (sizeOf(entry) > budget_) return;
  bytes_ += sizeOf(entry);
  entries_.push_front(std::move(entry));
  index_.insert(key, entries_.begin());
  while (bytes_ > budget_) {
    bytes_ -= sizeOf(entries_.back());
    index_.remove(entries_.back().first);
    entries_.pop_back();
  }
}

}  // namespace sandbox
