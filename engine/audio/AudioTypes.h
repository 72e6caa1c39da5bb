#pragma once

namespace engine {

// Registers the audio components with the type registry (AudioSource).
void RegisterAudioTypes();

}  // namespace engine
