/*
 * Registers the engine's component types by calling each subsystem's own registration function in
 * turn; a new subsystem needs both its include and its call added here.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterPhysicsTypes();
  RegisterNavigationTypes();
  RegisterAnimationTypes();
  RegisterAudioTypes();
  RegisterParticleTypes();
  RegisterRenderTypes();
  RegisterCameraTypes();
  RegisterUiTypes();
}

}  // namespace engine
