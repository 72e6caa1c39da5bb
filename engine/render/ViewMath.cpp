/*
 * Builds the view and projection matrices and projects world points through them to screen
 * fractions.
 */
#include "engine/render/ViewMath.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 ViewMatrix(const glm::vec3& cameraPosition, const glm::quat& cameraRotation) {
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), cameraPosition) * glm::mat4_cast(cameraRotation);
  // The flip is applied after the inverse, so a point 5 ahead of the camera goes from z = 5 to
  // GL's z = -5.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 PerspectiveMatrix(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
  return glm::perspective(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
}

glm::vec3 WorldToViewport(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& point) {
  const glm::vec4 eye = view * glm::vec4(point, 1.0f);
  const glm::vec4 clip = projection * eye;
  // Keeps the division finite for a point in the camera's own plane, where w is zero.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

}  // namespace engine
