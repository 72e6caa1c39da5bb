#pragma once

namespace engine {

// Registers Camera, Light, MeshRenderer, SceneLighting, ProceduralPose and ModelMaterial by
// name for scene files.
void RegisterRenderTypes();

}  // namespace engine
