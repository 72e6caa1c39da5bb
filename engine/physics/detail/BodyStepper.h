#pragma once
// The bodies' side of a fixed step. Before Bullet steps: ApplyInputs hands each simulated
// body what code asked of it since the last step (forces, velocity changes, MovePosition and
// MoveRotation: a kinematic body is set there, a dynamic one swept there, sliding along
// walls), moves its triggers along and notes its velocity and sleep for the notices. After:
// WriteBack copies the poses of the bodies that moved to their transforms, parents first.
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class btCollisionWorld;

namespace engine::detail {

struct BodyRecord;
class ShapeSweeper;

class BodyStepper {
 public:
  using Bodies = std::vector<std::unique_ptr<BodyRecord>>;

  BodyStepper(btCollisionWorld& world, ShapeSweeper& sweeper) : world_(world), sweeper_(sweeper) {}

  // A body joined or left: the order of the write-back is worked out again.
  void BodiesChanged() { orderStale_ = true; }
  void ApplyInputs(const Bodies& bodies, float fixedStep);
  void WriteBack(const Bodies& bodies);

 private:
  void MoveDynamic(BodyRecord& body, const std::optional<glm::vec3>& position,
                   const std::optional<glm::quat>& rotation);
  const std::vector<BodyRecord*>& ParentsFirst(const Bodies& bodies);

  btCollisionWorld& world_;
  ShapeSweeper& sweeper_;
  std::vector<BodyRecord*> parentsFirst_;
  bool orderStale_ = true;
};

}  // namespace engine::detail
