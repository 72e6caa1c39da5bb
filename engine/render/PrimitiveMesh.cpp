#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// How finely round meshes are cut: segments around the Y axis (a multiple of 4 keeps the
// bounds tight) and steps from a pole to the equator.
struct Detail {
  int segments;
  int sphereSteps;
  int capsuleSteps;
};
constexpr Detail kFullDetail{16, 5, 4};
constexpr Detail kLowDetail{8, 3, 2};

class MeshBuilder {
 public:
  explicit MeshBuilder(int segments = kFullDetail.segments) : segments_(segments) {}
  std::uint16_t Vertex(const glm::vec3& position, const glm::vec3& normal) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    return static_cast<std::uint16_t>(mesh_.positions.size() - 1);
  }
  // Skips slivers (at the poles) and turns the triangle to face along its vertex normals.
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const auto& p = mesh_.positions;
    const glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    if (glm::dot(face, face) < 1e-12f) return;
    const glm::vec3 outward = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat disc facing `normal` (up or down) at height y.
  void Disc(float y, float radius, float normalY) {
    const glm::vec3 n(0.0f, normalY, 0.0f);
    const std::uint16_t centre = Vertex({0.0f, y, 0.0f}, n);
    std::vector<std::uint16_t> rim(static_cast<std::size_t>(segments_));
    for (int s = 0; s < segments_; ++s) rim[s] = Vertex(OnCircle(s, radius, y), n);
    for (int s = 0; s < segments_; ++s) Triangle(centre, rim[s], rim[(s + 1) % segments_]);
  }
  // Rings of (radius, height, normal) swept around Y, joined ring to ring.
  struct Ring {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
  };
  void Lathe(const std::vector<Ring>& rings) {
    std::vector<std::uint16_t> previous;
    for (const Ring& ring : rings) {
      std::vector<std::uint16_t> current;
      for (int s = 0; s <= segments_; ++s) {
        const glm::vec3 around = OnCircle(s, 1.0f, 0.0f);
        current.push_back(Vertex(OnCircle(s, ring.radius, ring.y),
                                 glm::normalize(around * ring.normal.x + glm::vec3(0, ring.normal.y, 0))));
      }
      if (!previous.empty())
        for (int s = 0; s < segments_; ++s) Quad(previous[s], previous[s + 1], current[s + 1], current[s]);
      previous = std::move(current);
    }
  }
  glm::vec3 OnCircle(int segment, float radius, float y) const {
    const float angle = kTau * static_cast<float>(segment) / static_cast<float>(segments_);
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
  }
  MeshData Take() { return std::move(mesh_); }

 private:
  int segments_;
  MeshData mesh_;
};

// Rings down a half-sphere of radius 0.5 from the pole to the equator, lifted by yOffset.
void HemisphereRings(std::vector<MeshBuilder::Ring>& rings, float yOffset, bool top, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(top ? i : steps - i) / static_cast<float>(steps);
    const float latitude = (top ? 1.0f : -1.0f) * (1.0f - t) * std::numbers::pi_v<float> * 0.5f;
    const glm::vec2 n(std::cos(latitude), std::sin(latitude));
    rings.push_back({0.5f * n.x, yOffset + 0.5f * n.y, n});
  }
}

MeshData Box() {
  MeshBuilder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = sign;
      const glm::vec3 u(n[1] != 0 || n[2] != 0 ? 1.0f : 0.0f, n[0] != 0 ? 1.0f : 0.0f, 0.0f);
      const glm::vec3 v = glm::cross(n, u);
      const glm::vec3 c = n * 0.5f;
      b.Quad(b.Vertex(c - (u + v) * 0.5f, n), b.Vertex(c + (u - v) * 0.5f, n), b.Vertex(c + (u + v) * 0.5f, n),
             b.Vertex(c - (u - v) * 0.5f, n));
    }
  return b.Take();
}

MeshData Sphere(const Detail& detail) {
  MeshBuilder b(detail.segments);
  std::vector<MeshBuilder::Ring> rings;
  HemisphereRings(rings, 0.0f, true, detail.sphereSteps);
  rings.pop_back();  // the equator comes again as the first ring of the lower half
  HemisphereRings(rings, 0.0f, false, detail.sphereSteps);
  b.Lathe(rings);
  return b.Take();
}

MeshData Capsule(const Detail& detail) {
  MeshBuilder b(detail.segments);
  std::vector<MeshBuilder::Ring> rings;
  HemisphereRings(rings, 0.5f, true, detail.capsuleSteps);
  HemisphereRings(rings, -0.5f, false,
                  detail.capsuleSteps);  // its first ring joins the upper equator: the straight side
  b.Lathe(rings);
  return b.Take();
}

MeshData Cylinder(const Detail& detail) {
  MeshBuilder b(detail.segments);
  b.Lathe({{0.5f, 1.0f, {1.0f, 0.0f}}, {0.5f, -1.0f, {1.0f, 0.0f}}});
  b.Disc(1.0f, 0.5f, 1.0f);
  b.Disc(-1.0f, 0.5f, -1.0f);
  return b.Take();
}

MeshData Cone(const Detail& detail) {
  MeshBuilder b(detail.segments);
  const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));  // side normal: out and up
  b.Lathe({{0.0f, 0.5f, slope}, {0.5f, -0.5f, slope}});
  b.Disc(-0.5f, 0.5f, -1.0f);
  return b.Take();
}

MeshData Plane() {
  MeshBuilder b;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  b.Quad(b.Vertex({-5, 0, -5}, up), b.Vertex({5, 0, -5}, up), b.Vertex({5, 0, 5}, up), b.Vertex({-5, 0, 5}, up));
  return b.Take();
}

// A convex cross-section in the YZ plane (as (z, y) points), extruded across X from -0.5 to 0.5.
MeshData Prism(const std::vector<glm::vec2>& profile) {
  MeshBuilder b;
  const std::size_t n = profile.size();
  for (float side : {-0.5f, 0.5f}) {
    const glm::vec3 normal(side * 2.0f, 0.0f, 0.0f);
    std::vector<std::uint16_t> cap;
    for (const glm::vec2& p : profile) cap.push_back(b.Vertex({side, p.y, p.x}, normal));
    for (std::size_t i = 1; i + 1 < n; ++i) b.Triangle(cap[0], cap[i], cap[i + 1]);
  }
  glm::vec2 middle(0.0f);
  for (const glm::vec2& p : profile) middle += p / static_cast<float>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 p = profile[i], q = profile[(i + 1) % n];
    glm::vec2 out(q.y - p.y, p.x - q.x);  // perpendicular to the edge, turned away from the middle
    if (glm::dot(out, (p + q) * 0.5f - middle) < 0.0f) out = -out;
    const glm::vec3 normal = glm::normalize(glm::vec3(0.0f, out.y, out.x));
    b.Quad(b.Vertex({-0.5f, p.y, p.x}, normal), b.Vertex({0.5f, p.y, p.x}, normal), b.Vertex({0.5f, q.y, q.x}, normal),
           b.Vertex({-0.5f, q.y, q.x}, normal));
  }
  return b.Take();
}

MeshData Wedge() { return Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}); }
MeshData Roof() { return Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}}); }

}  // namespace

const MeshData& PrimitiveMesh(PrimitiveType type) {
  static const std::array<MeshData, static_cast<std::size_t>(PrimitiveType::Count)> meshes = {
      Box(), Sphere(kFullDetail), Capsule(kFullDetail), Cylinder(kFullDetail), Cone(kFullDetail), Plane(), Wedge(),
      Roof()};
  return meshes.at(static_cast<std::size_t>(type));
}

const MeshData& PrimitiveMeshFar(PrimitiveType type) {
  static const MeshData sphere = Sphere(kLowDetail), capsule = Capsule(kLowDetail), cylinder = Cylinder(kLowDetail),
                        cone = Cone(kLowDetail);
  switch (type) {
    case PrimitiveType::Sphere:
      return sphere;
    case PrimitiveType::Capsule:
      return capsule;
    case PrimitiveType::Cylinder:
      return cylinder;
    case PrimitiveType::Cone:
      return cone;
    default:
      return PrimitiveMesh(type);  // flat-sided meshes have nothing to spare: their own far versions
  }
}

Bounds PrimitiveBounds(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder:
      return {{0, 0, 0}, {0.5f, 1.0f, 0.5f}};
    case PrimitiveType::Plane:
      return {{0, 0, 0}, {5.0f, 0.0f, 5.0f}};
    default:
      return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
  }
}

}  // namespace engine
