#pragma once
// Tells a copy of world poses (the physics scene's objects, the renderers' bounds) which of
// the transforms it follows have moved, so that it reads those and leaves the rest alone.
//
// Watch(t) follows t. A followed transform is handed out by the next TakeMoved, and again
// after each later change of its world pose (its own, an ancestor's, a new parent), once
// however many changes came in between. TakeMoved(fn) calls fn(t) for each transform moved
// since the last TakeMoved, in no set order, with its world pose already brought up to date;
// one moved again inside fn is handed out by the next TakeMoved. Unwatch(t) stops following
// t; a transform that is destroyed leaves every watch by itself. A transform no watch
// follows costs nothing more than before; one that no one moves costs no watch anything.
//
// How: a transform is queued when its world pose goes from up to date to stale, which
// Transform already marks. A watch brings each transform it hands out up to date, so
// everything it follows is either queued or up to date, and no change goes unseen.
// The owner unwatches what it follows before the watch goes, unless those transforms are
// gone first (a world destroys its objects before its subsystems).
// At most kMaxWatches watches at a time (a world has one per copy of poses); main thread only.
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class PoseWatch {
 public:
  static constexpr int kMaxWatches = 32;

  PoseWatch();  // throws std::length_error when kMaxWatches are in use
  ~PoseWatch();
  PoseWatch(const PoseWatch&) = delete;
  PoseWatch& operator=(const PoseWatch&) = delete;

  void Watch(const Transform& transform);
  void Unwatch(const Transform& transform);
  bool watches(const Transform& transform) const;

  template <class Fn>
  void TakeMoved(Fn&& fn) {
    if (moved_.empty()) return;
    taking_.swap(moved_);
    // By index: fn may destroy a transform still to come (its entry becomes null).
    for (std::size_t i = 0; i < taking_.size(); ++i)
      if (const Transform* t = taking_[i]; t && Release(*t)) fn(*t);
    taking_.clear();
  }

 private:
  friend class Transform;
  // The watch in slot i, or null.
  static PoseWatch* InSlot(int slot);
  // Puts t on the moved list (Transform calls it once per stale turn of a followed pose).
  void Queue(const Transform& t) { moved_.push_back(&t); }
  // Leaves the list; false when it is no longer followed. Brings its pose up to date.
  bool Release(const Transform& t);
  void Forget(const Transform& t);  // t is being destroyed

  std::uint32_t bit_ = 0;
  std::vector<const Transform*> moved_;
  std::vector<const Transform*> taking_;
};

}  // namespace engine
