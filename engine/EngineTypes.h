#pragma once

namespace engine {

// Registers the engine's own component types (bodies, colliders, audio, ...) by name.
void RegisterEngineTypes();

}  // namespace engine
