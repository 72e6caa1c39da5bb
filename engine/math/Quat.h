#pragma once
// Rotation helpers. Angles are in degrees; a positive rotation about Up turns
// Forward towards Right. Euler angles (x, y, z) apply z first, then x, then y.
#include "engine/math/Vector.h"

namespace engine {

struct Quat {
  static Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // The angles Euler() would need to build q, each in [0, 360). Near x = +-90
  // only y - z (or y + z) is defined, so z comes back as 0 there.
  static Vector3 EulerAngles(const Quaternion& q);

  // Maps Forward onto forward and Up as close to up as possible. A zero forward
  // gives Identity; a forward parallel to up gives the shortest turn from Forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec::Up);
  // Shortest rotation taking direction a onto direction b (half a turn for opposites).
  static Quaternion FromToRotation(const Vector3& a, const Vector3& b);

  // Normalised linear blend, t clamped to [0, 1], along the shorter way.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  // Constant-speed blend, t clamped to [0, 1], along the shorter way.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegrees, never past to.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

  // Angle of the rotation taking a to b, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Inverse(const Quaternion& q);
  static Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
};

}  // namespace engine
