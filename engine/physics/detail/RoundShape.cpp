#include "engine/physics/detail/RoundShape.h"

#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

constexpr int kSegments = 12;  // around the axis
constexpr int kHalfRings = 4;  // from the equator to a pole

}  // namespace

void AppendRoundShape(std::vector<glm::vec3>& out, const glm::vec3& center, const glm::quat& rotation, float radius,
                      float halfSegment, int axis) {
  glm::vec3 a(0.0f);
  glm::vec3 u(0.0f);
  glm::vec3 v(0.0f);
  a[axis] = 1;
  u[(axis + 1) % 3] = 1;  // u x v = a, so the rings below wind outwards
  v[(axis + 2) % 3] = 1;
  a = rotation * a;
  u = rotation * u;
  v = rotation * v;

  // Rings from the lower pole to the upper one; the equator twice when there is a straight part.
  struct Ring {
    float latitude;
    float offset;
  };
  std::vector<Ring> rings;
  const float quarter = std::numbers::pi_v<float> / 2;
  for (int i = 0; i <= kHalfRings; ++i)
    rings.push_back({-quarter + quarter * static_cast<float>(i) / kHalfRings, -halfSegment});
  for (int i = halfSegment > 0 ? 0 : 1; i <= kHalfRings; ++i)
    rings.push_back({quarter * static_cast<float>(i) / kHalfRings, halfSegment});

  auto point = [&](const Ring& ring, int segment) {
    if (std::abs(ring.latitude) == quarter) return center + (std::copysign(radius, ring.latitude) + ring.offset) * a;
    const float longitude = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
    const glm::vec3 radial = std::cos(longitude) * u + std::sin(longitude) * v;
    return center + (std::cos(ring.latitude) * radial + std::sin(ring.latitude) * a) * radius + ring.offset * a;
  };
  auto triangle = [&out](const glm::vec3& p, const glm::vec3& q, const glm::vec3& r) {
    if (p == q || q == r || r == p) return;  // at a pole
    out.insert(out.end(), {p, q, r});
  };
  for (std::size_t j = 0; j + 1 < rings.size(); ++j)
    for (int k = 0; k < kSegments; ++k) {
      const glm::vec3 a0 = point(rings[j], k);
      const glm::vec3 b0 = point(rings[j], k + 1);
      const glm::vec3 c0 = point(rings[j + 1], k + 1);
      const glm::vec3 d0 = point(rings[j + 1], k);
      triangle(a0, b0, c0);
      triangle(a0, c0, d0);
    }
}

}  // namespace engine::detail
