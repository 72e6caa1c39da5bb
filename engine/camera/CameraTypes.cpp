/*
 * Ties the scene names of the two concrete cameras to their classes, all in the shared
 * TypeRegistry instance.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/LookAtCamera.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<FreeLookCamera>("FreeLookCamera");
  registry.Register<LookAtCamera>("LookAtCamera");
}

}  // namespace engine
