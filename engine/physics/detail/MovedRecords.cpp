/*
 * Files each record under the transform it hangs on, so that one lookup by transform finds its
 * bodies and colliders. Adding stores the transform in the record itself, and removing uses that
 * stored pointer purely as a map key, without reading through it.
 */
#include "engine/physics/detail/MovedRecords.h"

#include <algorithm>

namespace engine::detail {

MovedRecords::~MovedRecords() {
  // Only transforms still in the map are let go here; Drop has erased the others.
  for (const auto& [transform, records] : records_) poses_.Unwatch(*transform);
}

void MovedRecords::Add(ColliderRecord& record, const Transform& transform) {
  record.transform = &transform;
  records_[&transform].colliders.push_back(&record);
  poses_.Watch(transform);
}

void MovedRecords::Add(BodyRecord& record, const Transform& transform) {
  record.transform = &transform;
  records_[&transform].bodies.push_back(&record);
  poses_.Watch(transform);
}

void MovedRecords::Remove(const ColliderRecord& record) {
  const auto found = records_.find(record.transform);
  if (found == records_.end()) return;
  std::erase(found->second.colliders, &record);
  Drop(found->first, found->second);
}

void MovedRecords::Remove(const BodyRecord& record) {
  const auto found = records_.find(record.transform);
  if (found == records_.end()) return;
  std::erase(found->second.bodies, &record);
  Drop(found->first, found->second);
}

// The key comes by value: a reference into the map entry would dangle once that entry is erased.
void MovedRecords::Drop(const Transform* transform, Records& records) {
  if (records.bodies.empty() && records.colliders.empty()) records_.erase(transform);
}

}  // namespace engine::detail
