#pragma once

namespace engine {

// Registers Camera, Light, MeshRenderer, SceneLighting, ProceduralPose, ModelMaterial and
// ModelVisibility by name for scene files.
void RegisterRenderTypes();

}  // namespace engine
