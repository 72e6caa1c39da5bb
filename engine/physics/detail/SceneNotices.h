#pragma once
// The trigger and collision notices of a fixed step. Collect, after Bullet's step, reads
// which collider pairs overlap (triggers) or touch (solids): the contact manifolds and the
// trigger contacts of this step, and last step's pairs of two resting objects as they were.
// Send then calls OnTriggerEnter, OnTriggerStay and OnTriggerExit for the pairs that began,
// held and ended, and OnCollisionEnter for the solid pairs that began, on each side's object
// and its body's object, in the pairs' order (by the colliders' serials).
//
// A receiver may switch colliders off or destroy them: a pair whose side has left is not
// told any more, and a record removed while sending (Forget) is kept until Send is over.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/detail/PairTracker.h"

class btCollisionObject;
class btPersistentManifold;

namespace engine {
class Collider;
}  // namespace engine

namespace engine::detail {

class BulletWorld;
struct TriggerContact;

class SceneNotices {
 public:
  SceneNotices();
  ~SceneNotices();
  SceneNotices(const SceneNotices&) = delete;
  SceneNotices& operator=(const SceneNotices&) = delete;

  // The count of the next collection: a static object placed or moved now keeps this as its
  // ColliderRecord::movedFor, so its pairs are read again then.
  std::uint64_t nextCollection() const { return collections_ + 1; }
  void Collect(BulletWorld& bullet);
  void Send();
  // The collider left the simulation: its pairs are forgotten without notices.
  void Forget(std::unique_ptr<ColliderRecord> removed);

 private:
  // What a collision notice tells of the first contact point of a pair.
  struct ContactDetail {
    glm::vec3 point{0.0f};
    glm::vec3 normalOnB{0.0f};  // points from b towards a
    glm::vec3 velocityA{0.0f};
    glm::vec3 velocityB{0.0f};
  };

  // Nothing about the object can have changed in this step: a dynamic body asleep since
  // before it, or a static object that did not move. Pairs of two such objects are kept
  // from the last step without reading Bullet's contacts again.
  bool Resting(const btCollisionObject& object) const;
  bool Resting(const ColliderRecord& record) const;
  void CollectManifold(const btPersistentManifold& manifold);
  void CollectTriggerContact(const TriggerContact& contact);
  void SendTriggerNotices(const std::vector<TrackedPair>& pairs, FrameHooks hook, void (Component::*notice)(Collider&));
  void SendCollisionNotices(const std::vector<TrackedPair>& pairs);
  static bool IsCurrent(const TrackedPair& pair);
  // Calls fn on each component of the collider's object and of its body's object that
  // overrides the notice `hook`, as long as the pair holds; true if the pair still holds.
  template <class Fn>
  static bool ForEachReceiver(const TrackedPair& pair, const Collider& self, FrameHooks hook, Fn&& fn);

  PairTracker triggers_;
  PairTracker contacts_;
  std::vector<ContactDetail> contactDetails_;  // this step's, by TrackedPair::detail
  std::uint32_t sightings_ = 0;                // pairs seen in this step so far
  std::uint64_t collections_ = 0;              // steps whose notices were collected
  bool sending_ = false;
  // Records of colliders that left while notices were being sent: the notices still in
  // hand point at them, so they are freed once sending is over.
  std::vector<std::unique_ptr<ColliderRecord>> retired_;
};

}  // namespace engine::detail
