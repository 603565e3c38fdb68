#pragma once
// Pays a finished game: cards, gold and experience for a win, experience for
// a defeat; stored at once, described in the reply the results screen reads.
#include "ApiContext.h"
#include "ApiTypes.h"

namespace sandbox {

class RewardPayer {
 public:
  explicit RewardPayer(ApiContext& context) : context_(context) {}

  Json payWin(qint64 userId);   // {"item":[{"id":..},...],"gold":N,"xp":N}
  Json payLoss(qint64 userId);  // {"xp":N}

 private:
  std::vector<int> drawCards(int characterLevel, int count);

  ApiContext& context_;
};

}  // namespace sandbox
