#pragma once
namespace engine {

// Registers FreeLookCamera and LookAtCamera by name for scene files.
void RegisterCameraTypes();

}  // namespace engine
