#pragma once
// Which of the scene's colliders and bodies have a transform that moved. It follows the
// transform of each record added (a PoseWatch) and keeps each transform's records, so that a
// moved transform turns into its records without a look through its object's components.
//
// Add and Remove keep the records of a transform; Remove leaves the transform alone (it may
// be on its way out with its object): a transform that has no record any more is let go the
// next time it is handed out. TakeMoved(onBody, onCollider) calls onBody(body) and
// onCollider(record) for the records of each transform moved since the last TakeMoved (a
// record may be named more than once, in no set order). The destructor lets go of the
// transforms that still have records.
#include <unordered_map>
#include <vector>

#include "engine/core/PoseWatch.h"
#include "engine/physics/detail/SceneRecords.h"

namespace engine {
class Transform;
}  // namespace engine

namespace engine::detail {

class MovedRecords {
 public:
  MovedRecords() = default;
  ~MovedRecords();
  MovedRecords(const MovedRecords&) = delete;
  MovedRecords& operator=(const MovedRecords&) = delete;

  void Add(ColliderRecord& record, const Transform& transform);
  void Remove(const ColliderRecord& record);
  void Add(BodyRecord& record, const Transform& transform);
  void Remove(const BodyRecord& record);

  template <class OnBody, class OnCollider>
  void TakeMoved(OnBody&& onBody, OnCollider&& onCollider) {
    poses_.TakeMoved([&](const Transform& t) {
      const auto found = records_.find(&t);
      if (found == records_.end()) {
        poses_.Unwatch(t);  // its colliders and body have left since it was watched
        return;
      }
      for (BodyRecord* body : found->second.bodies) onBody(*body);
      for (ColliderRecord* collider : found->second.colliders) onCollider(*collider);
    });
  }

 private:
  struct Records {
    std::vector<BodyRecord*> bodies;
    std::vector<ColliderRecord*> colliders;
  };

  void Drop(const Transform* transform, Records& records);

  PoseWatch poses_;
  std::unordered_map<const Transform*, Records> records_;
};

}  // namespace engine::detail
