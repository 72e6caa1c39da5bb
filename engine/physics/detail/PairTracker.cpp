#include "engine/physics/detail/PairTracker.h"

#include <algorithm>

namespace engine::detail {

PairTracker::Changes PairTracker::Update(std::vector<ColliderPair> current) {
  std::stable_sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end(),
                            [](const ColliderPair& x, const ColliderPair& y) { return x.SameAs(y); }),
                current.end());
  Changes changes;
  std::size_t old = 0;
  for (const ColliderPair& pair : current) {
    while (old < pairs_.size() && pairs_[old] < pair) changes.exited.push_back(pairs_[old++]);
    if (old < pairs_.size() && pairs_[old].SameAs(pair)) {
      changes.stayed.push_back(pair);
      ++old;
    } else {
      changes.entered.push_back(pair);
    }
  }
  while (old < pairs_.size()) changes.exited.push_back(pairs_[old++]);
  pairs_ = std::move(current);
  return changes;
}

void PairTracker::Drop(std::uint64_t serial) {
  std::erase_if(pairs_, [serial](const ColliderPair& p) { return p.serialA == serial || p.serialB == serial; });
}

}  // namespace engine::detail
