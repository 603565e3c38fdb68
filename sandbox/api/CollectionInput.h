#pragma once
// What the deck and market calls read from a request, checked: a copy id, an
// item id, a price. Anything else (words, fractions, signs, huge figures) is
// no value at all.
#include "ApiTypes.h"

#include <optional>

namespace sandbox {

constexpr int kMaxPrice = 1000000;

// A whole number written in plain digits, within [low, high].
std::optional<qint64> wholeNumber(const QString& text, qint64 low, qint64 high);
// The card a call names: the path's "<dbid>" and the form's dbid, which must agree when both are sent.
std::optional<qint64> dbidOf(const ApiRequest& call);
std::optional<int> priceOf(const ApiRequest& call);  // 1 to kMaxPrice gold

}  // namespace sandbox
