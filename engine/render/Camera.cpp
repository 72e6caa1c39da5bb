/*
 * Derives the view and projection from the camera's transform and fields on each call, so nothing
 * here needs refreshing after a change. The aspect ratio and the main camera come from the world's
 * RenderWorld, which the camera enters when enabled and leaves when disabled or destroyed.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/math/Mathf.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ViewMath.h"

namespace engine {

Camera* Camera::main() {
  World* world = World::Current();
  if (!world) return nullptr;
  const RenderWorld* registry = world->Find<RenderWorld>();
  return registry ? registry->mainCamera() : nullptr;
}

Color Camera::backgroundColor() const { return ToColor(backgroundColor_); }
void Camera::SetBackgroundColor(const Color& c) { backgroundColor_ = ToVector(c); }

float Camera::aspect() const {
  const RenderWorld* registry = gameObject().world() ? gameObject().world()->Find<RenderWorld>() : nullptr;
  return registry ? registry->aspect() : 16.0f / 9.0f;
}

// The distance to a corner by Pythagoras in three dimensions. At 60 degrees, near plane 0.3 and
// 16:9, the half sizes are about 0.173 and 0.308, giving about 0.46.
float Camera::nearPlaneReach() const {
  const float halfHeight = nearClipPlane * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * aspect();
  return std::sqrt(nearClipPlane * nearClipPlane + halfHeight * halfHeight + halfWidth * halfWidth);
}

glm::mat4 Camera::viewMatrix() const { return ViewMatrix(transform().position(), transform().rotation()); }

glm::mat4 Camera::projectionMatrix() const {
  return PerspectiveMatrix(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& point) const {
  return WorldToViewport(viewMatrix(), projectionMatrix(), point);
}

void Camera::OnEnable() { entry_.Enter(*this); }

// Also runs after OnDisable() or for a camera never enabled, so Leave() must accept a camera that
// is not entered.
Camera::~Camera() { entry_.Leave(*this); }

void Camera::OnDisable() { entry_.Leave(*this); }

}  // namespace engine
