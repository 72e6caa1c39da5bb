#include "game/world/DayNightManager.h"

#include <cmath>

#include "game/world/LightingPreset.h"
#include "game/world/TimeOfDayService.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/math/Quat.h"
#include "engine/render/RenderSettings.h"

void DayNightManager::InjectDependencies(engine::Container& container) {
  Construct(container.Resolve<TimeOfDayService>());
}

void DayNightManager::Awake() {
  if (_timeOfDay)
    if (const auto kept = _timeOfDay->Recall()) TimeOfDay = *kept;
}

void DayNightManager::OnDisable() {
  if (_timeOfDay) _timeOfDay->Keep(TimeOfDay);
}

void DayNightManager::Update() {
  // fmod keeps the sign of the sum, so the clock stays in 0..24 even after a frame longer than a day.
  TimeOfDay = std::fmod(TimeOfDay + gameObject().world()->clock().deltaTime * speed, 24.0f);
  UpdateLighting(TimeOfDay / 24.0f);
}

void DayNightManager::UpdateLighting(float timePercent) {
  engine::RenderSettings& lighting = gameObject().world()->Get<engine::RenderSettings>();
  lighting.ambientLight = Preset->AmbientColor.Evaluate(timePercent);
  lighting.fogColor = Preset->FogColor.Evaluate(timePercent);
  if (engine::Light* sun = DirectionalLight.get()) {
    sun->SetColor(Preset->DirectionalColor.Evaluate(timePercent));
    // Pitch -90 at midnight (from below the ground), 0 at sunrise, 90 at noon, 180 at sunset.
    sun->transform().SetLocalRotation(engine::Quat::Euler(timePercent * 360.0f - 90.0f, 170.0f, 0.0f));
  }
}
