/*
 * Gives the physics component classes the names they are registered under, and supplies the loader
 * that turns a list of axis names into one set of constraint flags.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// Scene files list the frozen axes by name: "constraints": ["FreezeRotation", "FreezePositionY"].
template <>
struct FieldTraits<RigidbodyConstraints> {
  static void Load(const Json& v, RigidbodyConstraints& out, LoadContext& ctx) {
    // Starting from None makes the list replace whatever was set before, so an empty list frees
    // every axis.
    out = RigidbodyConstraints::None;
    for (std::size_t i = 0; i < ctx.ArraySize(v); ++i) {
      const int index = ctx.ReadEnum(ctx.ArrayElement(v, i), kRigidbodyConstraintNames, "rigidbody constraint");
      // The index found among the names is used on the value table. "FreezeRotation" gives 56 and
      // "FreezePositionY" gives 2, so together they load as 58.
      out = out | kRigidbodyConstraintValues[index];
    }
  }
};

void RegisterPhysicsTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<MeshCollider>("MeshCollider");
  registry.Register<WheelCollider>("WheelCollider");
}

}  // namespace engine
