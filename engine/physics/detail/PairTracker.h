#pragma once
// Remembers which pairs of colliders overlapped (or touched) in the last fixed step and
// turns this step's pairs into entered, stayed and exited ones. A collider is known by the
// serial it got when it joined the simulation, so that notices keep a stable order from run
// to run and a collider that left and came back counts as new.
//
// One step: Begin, CarryOver (last step's pairs that cannot have changed, e.g. both sides
// asleep), Add for each pair seen this step, Finish. The lists stay valid until the next
// Begin. Entries are small and plain, and the lists keep their storage, so a steady scene
// allocates nothing.
#include <cstdint>
#include <vector>

namespace engine::detail {

struct ColliderRecord;

struct TrackedPair {
  std::uint64_t serialA = 0;  // serialA < serialB
  std::uint64_t serialB = 0;
  ColliderRecord* a = nullptr;
  ColliderRecord* b = nullptr;
  std::uint32_t order = 0;   // when it was seen this step: the first sighting of a pair wins
  std::uint32_t detail = 0;  // the caller's note for this sighting (a contact's point, say)

  bool SameAs(const TrackedPair& other) const { return serialA == other.serialA && serialB == other.serialB; }
};

class PairTracker {
 public:
  void Begin();
  // Keeps each of last step's pairs for which stillHolds(pair) is true, as if seen again.
  template <class StillHolds>
  void CarryOver(StillHolds stillHolds) {
    for (const TrackedPair& pair : previous_)
      if (stillHolds(pair)) carried_.push_back(pair);
  }
  // A pair seen this step; the same pair may be added several times.
  void Add(const TrackedPair& pair) { fresh_.push_back(pair); }
  void Finish();

  const std::vector<TrackedPair>& entered() const { return entered_; }
  const std::vector<TrackedPair>& stayed() const { return stayed_; }
  const std::vector<TrackedPair>& exited() const { return exited_; }
  std::size_t freshCount() const { return fresh_.size(); }
  // Whether the pair was added this step at or after the given count of additions.
  bool SeenSince(std::size_t from, std::uint64_t serialA, std::uint64_t serialB) const;

  // The collider left the simulation: its pairs are forgotten without changes.
  void Drop(std::uint64_t serial);

 private:
  std::vector<TrackedPair> previous_;  // sorted, unique
  std::vector<TrackedPair> carried_;   // sorted (taken from previous_ in order)
  std::vector<TrackedPair> fresh_;
  std::vector<TrackedPair> current_;
  std::vector<TrackedPair> entered_;
  std::vector<TrackedPair> stayed_;
  std::vector<TrackedPair> exited_;
};

}  // namespace engine::detail
