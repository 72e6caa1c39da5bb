#pragma once
// Base of the shapes the physics world simulates and that queries hit.
//
// A collider with no Rigidbody on its object or an ancestor is static (ground, buildings).
// Colliders under a Rigidbody move with it; several of them form one compound body. A trigger
// does not push: after each fixed step its overlaps with colliders that are not static, and
// with any trigger on a body, are reported to every component (switched on or off) of both
// objects and of their Rigidbodies' objects, as OnTriggerEnter once, OnTriggerStay every
// fixed step and OnTriggerExit once. Solids that start touching send OnCollisionEnter to
// both sides likewise. A collider that is switched off, deactivated or destroyed leaves its
// overlaps without notices; switched on again it enters anew. Notices of one pair go first
// to the side that was switched on first. The object's layer decides which queries see it.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderRecord;
class PhysicsScene;
class SceneNotices;
class SceneQueries;
}  // namespace detail

class Collider : public Component {
 public:
  // Metres: the most a size or an offset read from data may be, far beyond the town and
  // near enough for the solver's arithmetic.
  static constexpr float kMaxExtent = 10000.0f;

  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's local space.
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  // The nearest Rigidbody on this object or an ancestor (enabled or not); null when static.
  Rigidbody* attachedRigidbody() const;
  bool IsStatic() const { return attachedRigidbody() == nullptr; }

  // World-space box around the shape, enabled or not.
  virtual Bounds bounds() const = 0;
  // Appends the surface as world-space triangles, three vertices each, wound so that
  // (b - a) x (c - a) points out of the shape.
  virtual void AppendWorldTriangles(std::vector<glm::vec3>& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class F>
  static void DeclareColliderFields(F& f) {
    f("isTrigger", &Collider::isTrigger_).InRange("center", &Collider::center_, -kMaxExtent, kMaxExtent);
  }
  // The simulation rebuilds the shape before its next step or query.
  void ShapeChanged();
  // Where center() lies in the world.
  glm::vec3 WorldCenter() const;

 private:
  friend class detail::PhysicsScene;
  friend class detail::SceneNotices;
  friend class detail::SceneQueries;
  // The shape in the object's frame, scaled by its world scale; null when this kind of
  // collider cannot take part where it is.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  detail::ColliderRecord* record_ = nullptr;  // set while simulated
};

}  // namespace engine
