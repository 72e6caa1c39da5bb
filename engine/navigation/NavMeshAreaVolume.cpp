/*
 * Carries the component's local box into world space using its object's current transform.
 */
#include "engine/navigation/NavMeshAreaVolume.h"

#include "engine/core/Transform.h"

namespace engine {

NavMeshAreaBox NavMeshAreaVolume::WorldBox() const {
  return AreaBoxInWorld(transform().localToWorldMatrix(), center, size, area);
}

}  // namespace engine
