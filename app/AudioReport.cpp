#include "AudioReport.h"

#include <nlohmann/json.hpp>

#include "Scripts/Cat/CatController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

nlohmann::json AudioJson(engine::World& world) {
  const engine::AudioDevice& device = engine::AudioDevice::Instance();
  nlohmann::json voices = nlohmann::json::object();
  for (const CatController* cat : world.FindObjectsOfType<CatController>(true)) {
    auto& count = voices[cat->gameObject().name];
    count = count.is_null() ? cat->IdleVoices() : count.get<int>() + cat->IdleVoices();
  }
  return {{"sources", device.sounding()},
          {"peak", device.peak()},
          {"clipped", device.clipped()},
          {"voices", std::move(voices)},
          {"music", nullptr}};
}
