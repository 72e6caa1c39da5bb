#include "engine/core/PoseWatch.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Transform.h"

namespace engine {
namespace {
std::array<PoseWatch*, PoseWatch::kMaxWatches> g_slots{};
}  // namespace

PoseWatch* PoseWatch::InSlot(int slot) { return g_slots[static_cast<std::size_t>(slot)]; }

PoseWatch::PoseWatch() {
  const auto free = std::find(g_slots.begin(), g_slots.end(), nullptr);
  if (free == g_slots.end()) throw std::length_error("more than 32 pose watches at once");
  *free = this;
  bit_ = 1u << (free - g_slots.begin());
}

PoseWatch::~PoseWatch() {
  for (const Transform* t : moved_) t->queuedIn_ &= ~bit_;
  *std::find(g_slots.begin(), g_slots.end(), this) = nullptr;
}

void PoseWatch::Watch(const Transform& t) {
  if (t.watchedBy_ & bit_) return;
  t.watchedBy_ |= bit_;
  // Whatever its state, it is read once: from then on it is up to date or queued.
  if (!(t.queuedIn_ & bit_)) {
    t.queuedIn_ |= bit_;
    Queue(t);
  }
}

// Stays on the list while queued (taken off, not followed, by the next TakeMoved): a
// transform leaves and joins a watch without a search of the list.
void PoseWatch::Unwatch(const Transform& t) { t.watchedBy_ &= ~bit_; }

bool PoseWatch::watches(const Transform& t) const { return (t.watchedBy_ & bit_) != 0; }

bool PoseWatch::Release(const Transform& t) {
  t.queuedIn_ &= ~bit_;
  if (!(t.watchedBy_ & bit_)) return false;
  t.UpdateWorld();
  return true;
}

void PoseWatch::Forget(const Transform& t) {
  std::erase(moved_, &t);
  std::replace(taking_.begin(), taking_.end(), &t, static_cast<const Transform*>(nullptr));
}

}  // namespace engine
