#pragma once
// Finds the ground under a car's wheels: the nearest solid along each wheel's ray that is
// neither a trigger nor the car itself. The objects near the car are gathered with one
// broadphase query for all its wheels (Gather, before the vehicle casts its rays); each ray
// is then tested against those alone. A ray outside the gathered box, or one cast without a
// Gather, queries the broadphase for itself.
#include <vector>

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <LinearMath/btVector3.h>

class btCollisionObject;
class btCollisionWorld;
class btRigidBody;

namespace engine::detail {

class WheelRaycaster final : public btVehicleRaycaster {
 public:
  WheelRaycaster(btCollisionWorld& world, const btRigidBody& chassis) : world_(world), chassis_(chassis) {}

  // The candidates for rays within the box from min to max, until Forget.
  void Gather(const btVector3& min, const btVector3& max);
  void Forget();
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  bool Covers(const btVector3& point) const;

  btCollisionWorld& world_;
  const btRigidBody& chassis_;
  bool gathered_ = false;
  btVector3 min_{0, 0, 0};
  btVector3 max_{0, 0, 0};
  std::vector<const btCollisionObject*> candidates_;
};

}  // namespace engine::detail
