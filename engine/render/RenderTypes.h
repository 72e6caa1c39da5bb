#pragma once

namespace engine {

// Registers Camera, Light, MeshRenderer, SceneLighting and ProceduralPose by name for scene files.
void RegisterRenderTypes();

}  // namespace engine
