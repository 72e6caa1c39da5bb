/*
 * Turns an indexed triangle list into the forms its users need: a world box, world triangles and a
 * Bullet shape. Triangles and shape both go through ForEachTriangle, so they agree on which index
 * triples count. The shape holds its own copy of the corners, so new data reaches the simulation
 * only when the shape is rebuilt.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Bullet's mesh shape does not own its triangles; this one does.
struct MeshStorage {
  std::unique_ptr<btTriangleMesh> mesh = std::make_unique<btTriangleMesh>();
};
// Bases are built in the order listed and destroyed in reverse, so the triangles exist before
// Bullet's constructor reads them and outlive the shape. A data member would come too late.
class OwnedMeshShape final : private MeshStorage, public btBvhTriangleMeshShape {
 public:
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
      : MeshStorage{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::int32_t> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

template <class Fn>
void MeshCollider::ForEachTriangle(Fn&& fn) const {
  const auto count = static_cast<std::int64_t>(vertices_.size());
  auto valid = [count](std::int32_t i) { return i >= 0 && i < count; };
  // Leftover indices are dropped: seven make two triangles. Adding to t, rather than subtracting
  // from the unsigned size, keeps an empty list from wrapping round.
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const std::int32_t a = triangles_[t];
    const std::int32_t b = triangles_[t + 1];
    const std::int32_t c = triangles_[t + 2];
    // One bad index skips the whole triangle and leaves the others.
    if (valid(a) && valid(b) && valid(c))
      fn(vertices_[static_cast<std::size_t>(a)], vertices_[static_cast<std::size_t>(b)],
         vertices_[static_cast<std::size_t>(c)]);
  }
}

Bounds MeshCollider::bounds() const {
  // front() needs at least one vertex, so an empty mesh gives a zero-size box at the object.
  if (vertices_.empty()) return Bounds{transform().position(), glm::vec3(0.0f)};
  glm::vec3 low = vertices_.front();
  glm::vec3 high = low;
  for (const glm::vec3& v : vertices_) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  return Bounds::FromMinMax(low + center(), high + center()).Transformed(transform().localToWorldMatrix());
}

void MeshCollider::AppendWorldTriangles(std::vector<glm::vec3>& out) const {
  const glm::mat4& toWorld = transform().localToWorldMatrix();
  const glm::vec3 offset = center();
  auto world = [&](const glm::vec3& p) { return glm::vec3(toWorld * glm::vec4(offset + p, 1.0f)); };
  ForEachTriangle([&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    out.insert(out.end(), {world(a), world(b), world(c)});
  });
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
  if (!IsStatic()) {
    Log::Warning("MeshCollider on '" + gameObject().Path() + "' is under a Rigidbody and takes no part in physics");
    return nullptr;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  ForEachTriangle([&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Only the scale goes into the corners; unlike in AppendWorldTriangles, neither center() nor
    // the object's rotation and position is applied.
    mesh->addTriangle(detail::ToBullet(a * scale), detail::ToBullet(b * scale), detail::ToBullet(c * scale));
  });
  if (mesh->getNumTriangles() == 0) return nullptr;
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine
