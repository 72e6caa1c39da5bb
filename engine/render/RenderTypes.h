#pragma once

namespace engine {

// Registers Camera, Light, MeshRenderer and SceneLighting by name for scene files.
void RegisterRenderTypes();

}  // namespace engine
