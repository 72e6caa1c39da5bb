/*
 * Builds the report's audio section from three places: the one shared device for the mix figures,
 * the cats for their idle voice counts, and the scene's audio sources for the music name.
 */
#include "AudioReport.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/cat/CatController.h"

namespace {

// The loudest music track sounding now; null when none is heard.
nlohmann::json MusicJson(engine::World& world) {
  const engine::AudioSource* loudest = nullptr;
  // The comparison is strict, so of two tracks at the same volume the one found first stays.
  for (const engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>())
    if (source->music() && source->isPlaying() && source->volume() > 0 &&
        (!loudest || source->volume() > loudest->volume()))
      loudest = source;
  return loudest ? nlohmann::json(loudest->clip()->name()) : nlohmann::json();
}

}  // namespace

nlohmann::json AudioJson(engine::World& world) {
  const engine::AudioDevice& device = engine::AudioDevice::Instance();
  nlohmann::json voices = nlohmann::json::object();
  for (const CatController* cat : world.FindObjectsOfType<CatController>(true)) {
    // A new name starts as null, so cats sharing a name add up: 2 and then 3 give 5.
    auto& count = voices[cat->gameObject().name];
    count = count.is_null() ? cat->IdleVoices() : count.get<int>() + cat->IdleVoices();
  }
  return {{"sources", device.sounding()},
          {"peak", device.peak()},
          {"clipped", device.clipped()},
          {"voices", std::move(voices)},
          {"music", MusicJson(world)}};
}
