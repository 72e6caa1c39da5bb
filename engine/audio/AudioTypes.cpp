/*
 * Binds the name "AudioSource" to the component class in the shared TypeRegistry instance.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() { TypeRegistry::Instance().Register<AudioSource>("AudioSource"); }

}  // namespace engine
