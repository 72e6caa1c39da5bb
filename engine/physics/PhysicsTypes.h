#pragma once
// Registers the physics components with the type registry by their class names.
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
