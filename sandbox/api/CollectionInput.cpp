/*
 * Parses ids and prices strictly, giving no value instead of a corrected one, so callers have a
 * single failure case to handle.
 */
#include "CollectionInput.h"

#include <limits>

namespace sandbox {

std::optional<qint64> wholeNumber(const QString& text, qint64 low, qint64 high) {
  const QString digits = text.trimmed();
  // The largest 18-digit number is below the qint64 maximum, so the conversion further down cannot
  // overflow.
  if (digits.isEmpty() || digits.size() > 18) return std::nullopt;
  for (QChar c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  const qint64 value = digits.toLongLong();
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<qint64> dbidOf(const ApiRequest& call) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  const auto fromForm = call.has("dbid") ? wholeNumber(call.value("dbid"), 1, kMax) : std::nullopt;
  const auto fromPath = call.tail.isEmpty() ? std::nullopt : wholeNumber(call.tail, 1, kMax);
  // A malformed side counts as a disagreement too: path "12" with the form value "abc" names no
  // card.
  if (call.has("dbid") && !call.tail.isEmpty() && fromForm != fromPath) return std::nullopt;
  return fromForm ? fromForm : fromPath;
}

std::optional<int> priceOf(const ApiRequest& call) {
  const auto price = wholeNumber(call.value("price"), 1, kMaxPrice);
  if (!price) return std::nullopt;
  // The narrowing loses nothing, since the price is at most kMaxPrice.
  return int(*price);
}

}  // namespace sandbox
