#pragma once
// Bounds on what one message may make the reader build. Lengths and counts are
// also always bounded by the bytes left in the message; these bound what a few
// bytes can still claim (a run of a million nulls takes five).
#include <cstddef>

namespace engine::nrbf {

struct ReadLimits {
  std::size_t maxObjects = 100'000;
  // Member declarations, member values and array elements, all together.
  std::size_t maxEntries = 1'000'000;
  std::size_t maxMembersPerClass = 4'096;
  // Objects sent inside other objects instead of by reference.
  std::size_t maxDepth = 64;
};

}  // namespace engine::nrbf
