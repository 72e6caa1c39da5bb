/*
 * Stateless vector helpers; the one value that lives from call to call is the velocity a caller
 * hands to SmoothDamp. Lengths that would spoil a division are caught first, and the result is
 * then zero, the input or the target instead of NaN. The larger helpers build on the smaller ones,
 * so a change to ClampMagnitude or Project also changes SmoothDamp or ProjectOnPlane.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
// Shorter than this has no usable direction.
constexpr float kMinLength = 1e-5f;
// Compared with squared lengths, so it stands for a length of about 3.2e-8, far below kMinLength.
constexpr float kMinSqrLength = 1e-15f;
}  // namespace

Vector3 Vec::Normalized(const Vector3& v) {
  const float length = glm::length(v);
  return length > kMinLength ? v / length : Zero;
}

Vector3 Vec::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqrLength = SqrMagnitude(v);
  // A zero v leaves here, before the division; so does a finite v under an infinite limit,
  // SmoothDamp's default.
  if (sqrLength <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqrLength));
}

Vector3 Vec::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vec::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float sqrDistance = SqrMagnitude(toTarget);
  // A negative maxDistanceDelta skips the second test and steps away from target.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + toTarget * (maxDistanceDelta / std::sqrt(sqrDistance));
}

float Vec::Angle(const Vector3& from, const Vector3& to) {
  if (SqrMagnitude(from) < kMinSqrLength || SqrMagnitude(to) < kMinSqrLength) return 0.0f;
  // atan2 stays accurate for nearly parallel vectors, where acos of the dot does not.
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Mathf::Rad2Deg;
}

float Vec::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float unsignedAngle = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector3 Vec::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqrLength = SqrMagnitude(onNormal);
  if (sqrLength < kMinSqrLength) return Zero;
  // Dividing by the squared length lets onNormal be non-unit: v (2, 3, 0) on (0, 2, 0) gives 6 / 4
  // = 1.5, so (0, 3, 0).
  return onNormal * (glm::dot(v, onNormal) / sqrLength);
}

Vector3 Vec::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vec::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap fit of exp(-x) that stays stable for large steps.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  // Caps the speed by pulling the target closer: maxSpeed 10 and smoothTime 0.5 chase a point at
  // most 5 away.
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 limitedTarget = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = limitedTarget + (change + temp) * decay;

  // Never overshoot the real target.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = Zero;
  }
  return output;
}

}  // namespace engine
