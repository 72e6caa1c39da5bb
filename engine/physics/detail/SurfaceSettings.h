#pragma once
// Contact settings shared by every collision object, until colliders get materials, and
// the smallest mass a body is given.
namespace engine::detail {

inline constexpr float kMinimumMass = 1e-6f;

// Bullet multiplies the two surfaces' friction; this gives about 0.6 for any pair.
inline constexpr float kSurfaceFriction = 0.775f;
// Contact points closer than this count as touching (Bullet keeps points a little apart).
inline constexpr float kTouchDistance = 0.01f;

}  // namespace engine::detail
