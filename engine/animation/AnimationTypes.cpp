/*
 * Makes the Animator component known to the type registry under the name "Animator".
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes() { TypeRegistry::Instance().Register<Animator>("Animator"); }

}  // namespace engine
