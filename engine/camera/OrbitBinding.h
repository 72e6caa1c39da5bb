#pragma once
// What a camera's horizontal angle is measured from.
namespace engine {

enum class OrbitBinding {
  TargetHeading,  // the follow target's heading: 0 is right behind it, and turns with it
  World,          // the world's +Z: the camera keeps its direction when the target turns
};
inline constexpr const char* kOrbitBindingNames[] = {"TargetHeading", "World"};

}  // namespace engine
