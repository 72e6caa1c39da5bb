#pragma once

namespace engine {

// Registers the particle components with the type registry (ParticleSystem).
void RegisterParticleTypes();

}  // namespace engine
