/*
 * Makes the particle emitter known to the type registry under its name.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterParticleTypes() { TypeRegistry::Instance().Register<ParticleSystem>("ParticleSystem"); }

}  // namespace engine
