#pragma once
// The engine's frame is left-handed (X right, Y up, Z forward); GL's eye space looks
// down -Z. The view matrix flips Z so that a camera looking along its +Z sees what is
// in front of it, with +X on the right of the screen.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::mat4 ViewMatrix(const glm::vec3& cameraPosition, const glm::quat& cameraRotation);
// Vertical field of view in degrees; GL clip space.
glm::mat4 PerspectiveMatrix(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);

// A world point seen through viewProjection: x and y in 0..1 from the bottom left of the
// screen, z the distance along the view direction (negative behind the camera).
glm::vec3 WorldToViewport(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& point);

}  // namespace engine
