#pragma once
// Makes its object a simulated body: gravity, forces and contacts move it, and the physics
// step writes its pose back to the transform. The colliders on its object and its children
// (down to the next Rigidbody) are its shape; the centre of mass is the object's origin.
// A kinematic body is moved only by code (MovePosition / MoveRotation or its transform) and
// pushes dynamic bodies out of its way. Setting the transform teleports the body.
// A disabled Rigidbody takes its colliders out of the simulation until it is enabled again.
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace detail {
struct BodyRecord;
class BodyStepper;
class PhysicsScene;
class SceneNotices;
}  // namespace detail

enum class ForceMode {
  Force,          // newtons, over the next step
  Acceleration,   // metres per second squared, over the next step, whatever the mass
  Impulse,        // newton seconds, at once
  VelocityChange  // metres per second, at once, whatever the mass
};

class Rigidbody final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    // From a mouse to a lorry: mass ratios beyond these make the solver blow up.
    f.InRange("mass", &Rigidbody::mass_, 0.001f, 100000.0f).InRange("drag", &Rigidbody::drag_, 0.0f, 1000.0f);
    f.InRange("angularDrag", &Rigidbody::angularDrag_, 0.0f, 1000.0f);
    f("isKinematic", &Rigidbody::isKinematic_)("useGravity", &Rigidbody::useGravity_)("constraints",
                                                                                      &Rigidbody::constraints_);
  }

  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // Slows the body by drag * speed per second (and turning by angularDrag likewise).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);

  glm::vec3 position() const;
  glm::quat rotation() const;
  void SetPosition(const glm::vec3& position);  // teleports
  void SetRotation(const glm::quat& rotation);  // teleports

  // Applied in the next fixed step; ignored by kinematic bodies.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // Reaches the pose in the next fixed step. A dynamic body's shape is swept there and
  // stops at a wall on the way (sliding along it with the rest of the move); its own
  // velocity is kept, so it still falls, rests on the ground and is pushed as before. A
  // kinematic body is moved there and pushes dynamic bodies in its way.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::BodyStepper;
  friend class detail::PhysicsScene;
  friend class detail::SceneNotices;

  detail::PhysicsScene* scene() const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  // Kept while the body is not simulated.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  // Waiting for the next step.
  glm::vec3 force_{0.0f};           // newtons
  glm::vec3 velocityChange_{0.0f};  // metres per second
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;

  detail::BodyRecord* record_ = nullptr;  // set while simulated
};

}  // namespace engine
