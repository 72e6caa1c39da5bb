#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
// Below this cos(x) the pitch is treated as straight up or down (about 0.03 degrees off).
constexpr float kGimbalCos = 5e-4f;

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;  // -tiny + 360 can round up to 360
}
}  // namespace

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unitAxis = Vec::Normalized(axis);
  if (unitAxis == Vec::Zero) return Identity();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, unitAxis);
}

Quaternion Quat::Euler(float x, float y, float z) {
  return AngleAxis(y, Vec::Up) * AngleAxis(x, Vec::Right) * AngleAxis(z, Vec::Forward);
}

Vector3 Quat::EulerAngles(const Quaternion& q) {
  // For R = Ry * Rx * Rz: row 1 is (cx sz, cx cz, -sx), column 2 is (sy cx, -sx, cy cx).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const auto at = [&m](int row, int column) { return m[column][row]; };
  const float cosX = std::hypot(at(0, 2), at(2, 2));
  const float x = std::atan2(-at(1, 2), cosX);
  float y = 0.0f;
  float z = 0.0f;
  if (cosX > kGimbalCos) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis, so
    // put all of it into the yaw.
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = Vec::Normalized(forward);
  if (f == Vec::Zero) return Identity();
  const Vector3 r = Vec::Normalized(glm::cross(up, f));
  if (r == Vec::Zero) return FromToRotation(Vec::Forward, f);
  const Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion Quat::FromToRotation(const Vector3& a, const Vector3& b) {
  const Vector3 from = Vec::Normalized(a);
  const Vector3 to = Vec::Normalized(b);
  if (from == Vec::Zero || to == Vec::Zero) return Identity();
  const float cosAngle = glm::dot(from, to);
  if (cosAngle < -0.999999f) {
    // Opposite: any axis at right angles to `from` does; pick a stable one.
    Vector3 axis = glm::cross(Vec::Right, from);
    if (Vec::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec::Up, from);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  // Half-angle trick: (1 + cos, sin * axis) normalised is the rotation by the angle.
  const Vector3 axis = glm::cross(from, to);
  return glm::normalize(Quaternion(1.0f + cosAngle, axis.x, axis.y, axis.z));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(a * (1.0f - t) + target * t);
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return Slerp(from, to, maxDegrees / angle);
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
  const Quaternion delta = glm::conjugate(a) * b;
  const float sinHalf = glm::length(Vector3(delta.x, delta.y, delta.z));
  return 2.0f * std::atan2(sinHalf, std::fabs(delta.w)) * Mathf::Rad2Deg;
}

Quaternion Quat::Inverse(const Quaternion& q) { return glm::inverse(q); }

}  // namespace engine
