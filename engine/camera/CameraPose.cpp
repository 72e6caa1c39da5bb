/*
 * Blends position and field of view linearly and rotation along the arc; halfway from 60 to 40
 * degrees is 50.
 */
#include "engine/camera/CameraPose.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace engine {

CameraPose CameraPose::Blend(const CameraPose& a, const CameraPose& b, float t) {
  return {Vec::Lerp(a.position, b.position, t), Quat::Slerp(a.rotation, b.rotation, t),
          Mathf::Lerp(a.fieldOfView, b.fieldOfView, t)};
}

}  // namespace engine
