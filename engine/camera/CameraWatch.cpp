/*
 * Takes one look at a time: Record stores the camera's position and distance, then runs a ray test
 * and a near plane test. Each has its own counter, so one frame can count in both.
 */
#include "engine/camera/CameraWatch.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

bool CameraWatch::Blocked(const glm::vec3& aim, const glm::vec3& camera) {
  const float length = glm::distance(aim, camera);
  // Points this close give the ray no usable direction and count as not blocked.
  return length > 1e-4f &&
         Physics::Raycast(aim, camera - aim, length, Layers::DefaultRaycastLayers(), QueryTriggerInteraction::Ignore);
}

bool CameraWatch::Inside(const glm::vec3& camera, float reach, const Transform* target) {
  if (!Physics::OverlapSphere(camera, reach, Layers::DefaultRaycastLayers(), QueryTriggerInteraction::Ignore).empty())
    return true;
  if (!target) return false;
  for (const MeshRenderer* renderer : target->gameObject().GetComponentsInChildren<MeshRenderer>()) {
    const Bounds& box = renderer->worldBounds();
    // The point of the box nearest the camera. A camera within the box is its own nearest point,
    // at distance 0.
    const glm::vec3 nearest = glm::clamp(camera, box.min(), box.max());
    if (glm::distance(nearest, camera) < reach) return true;
  }
  return false;
}

void CameraWatch::Record(const glm::vec3& aim, const Camera& camera, const Transform* target) {
  position_ = camera.transform().position();
  distance_ = glm::distance(aim, position_);
  // The bool adds 1 or 0.
  framesBlocked_ += Blocked(aim, position_);
  framesInside_ += Inside(position_, camera.nearPlaneReach(), target);
}

}  // namespace engine
