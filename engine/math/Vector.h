#pragma once
// Vector types and the vector helpers gameplay code needs. Y is up, Z is
// forward, X is right; angles are in degrees.
#include <limits>

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Vec {
  static constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
  static constexpr Vector3 One{1.0f, 1.0f, 1.0f};
  static constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
  static constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
  static constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
  static constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
  static constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
  static constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};

  static float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
  static float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

  // Unit vector, or zero for vectors too short to have a direction.
  static Vector3 Normalized(const Vector3& v);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);

  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  // Steps at most maxDistanceDelta towards target without overshooting it.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

  // Unsigned angle between the two directions, in [0, 180]; 0 if either is zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle from `from` to `to`, positive when turning about `axis` the way a
  // positive rotation would (about Up: forward towards right).
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

  // The part of v along onNormal; zero if onNormal is zero.
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  // v with the part along planeNormal removed; v itself if the normal is zero.
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

  // Critically damped spring towards target that reaches it in about smoothTime
  // seconds. velocity is carried between calls by the caller.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
};

}  // namespace engine
