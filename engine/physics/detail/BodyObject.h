#pragma once
// The Bullet body of one Rigidbody: a compound of its solid colliders' shapes in the body's
// frame (the object's position and rotation, centre of mass at its origin).
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/detail/PhysicsObject.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine::detail {

class BodyObject {
 public:
  struct Part {
    Collider* collider;
    std::unique_ptr<btCollisionShape> shape;
  };

  // Kinematic or dynamic as the Rigidbody says; parts without a shape are left out.
  BodyObject(Rigidbody& rigidbody, std::vector<Part> parts);
  ~BodyObject();
  BodyObject(const BodyObject&) = delete;
  BodyObject& operator=(const BodyObject&) = delete;

  btRigidBody& body() { return *body_; }
  const btRigidBody& body() const { return *body_; }
  const PhysicsObject& info() const { return info_; }
  bool kinematic() const { return info_.kind == BodyKind::Kinematic; }

  // Mass, drag, gravity and constraints; drag is converted for steps of fixedStep seconds.
  void ApplySettings(const Rigidbody& rigidbody, const glm::vec3& gravity, float fixedStep);
  void Teleport(const glm::vec3& position, const glm::quat& rotation);
  // Re-reads where the part's collider sits relative to the body.
  void UpdatePartPose(int index);
  glm::vec3 position() const;
  glm::quat rotation() const;

 private:
  glm::vec3 PartOffset(const Collider& collider, glm::quat& rotation) const;

  PhysicsObject info_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
};

}  // namespace engine::detail
