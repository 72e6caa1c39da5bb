#pragma once

namespace engine {

// Registers the animation module's component types (Animator) by name.
void RegisterAnimationTypes();

}  // namespace engine
