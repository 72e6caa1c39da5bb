/*
 * Compares the pairs of this step with those of the last by walking sorted lists side by side.
 * Finish merges the carried and fresh pairs into one sorted, unique list, splits it against the
 * previous one and then keeps it as the next step's previous list.
 */
#include "engine/physics/detail/PairTracker.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine::detail {
namespace {

bool KeyLess(const TrackedPair& x, const TrackedPair& y) {
  return std::tie(x.serialA, x.serialB) < std::tie(y.serialA, y.serialB);
}

}  // namespace

// previous_ stays, since CarryOver and Finish still need it.
void PairTracker::Begin() {
  carried_.clear();
  fresh_.clear();
  entered_.clear();
  stayed_.clear();
  exited_.clear();
}

void PairTracker::Finish() {
  // The order breaks ties, so the first sighting of a pair is the one kept.
  std::sort(fresh_.begin(), fresh_.end(), [](const TrackedPair& x, const TrackedPair& y) {
    return std::tie(x.serialA, x.serialB, x.order) < std::tie(y.serialA, y.serialB, y.order);
  });
  fresh_.erase(
      std::unique(fresh_.begin(), fresh_.end(), [](const TrackedPair& x, const TrackedPair& y) { return x.SameAs(y); }),
      fresh_.end());

  current_.clear();
  std::size_t c = 0;
  std::size_t f = 0;
  while (c < carried_.size() || f < fresh_.size()) {
    if (f == fresh_.size() || (c < carried_.size() && KeyLess(carried_[c], fresh_[f]))) {
      current_.push_back(carried_[c++]);
    } else {
      if (c < carried_.size() && carried_[c].SameAs(fresh_[f])) ++c;  // seen afresh: that sighting wins
      current_.push_back(fresh_[f++]);
    }
  }

  std::size_t old = 0;
  // Both lists are sorted, so one pass is enough. With (1,2) and (1,3) before and (1,3) and (2,4)
  // now, (1,2) exits, (1,3) stays and (2,4) enters.
  for (const TrackedPair& pair : current_) {
    while (old < previous_.size() && KeyLess(previous_[old], pair)) exited_.push_back(previous_[old++]);
    if (old < previous_.size() && previous_[old].SameAs(pair)) {
      stayed_.push_back(pair);
      ++old;
    } else {
      entered_.push_back(pair);
    }
  }
  while (old < previous_.size()) exited_.push_back(previous_[old++]);
  std::swap(previous_, current_);
}

// Call it before Finish, which sorts fresh_ and so breaks the link between index and order of
// adding.
bool PairTracker::SeenSince(std::size_t from, std::uint64_t serialA, std::uint64_t serialB) const {
  for (std::size_t i = from; i < fresh_.size(); ++i)
    if (fresh_[i].serialA == serialA && fresh_[i].serialB == serialB) return true;
  return false;
}

// Erasing keeps the rest in order, as the merge in Finish requires.
void PairTracker::Drop(std::uint64_t serial) {
  std::erase_if(previous_, [serial](const TrackedPair& p) { return p.serialA == serial || p.serialB == serial; });
}

}  // namespace engine::detail
