#include "game/world/DayNightManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/render/RenderSettings.h"
#include "game/world/LightingPreset.h"
#include "game/world/TimeOfDayService.h"

void DayNightManager::DeclareDependencies(engine::DependencyList& d) { d(&DayNightManager::runClock_); }

void DayNightManager::Awake() {
  if (runClock_)
    if (const auto kept = runClock_->Recall()) timeOfDay = *kept;
}

void DayNightManager::OnDisable() {
  if (runClock_) runClock_->Keep(timeOfDay);
}

void DayNightManager::Update() {
  // fmod keeps the sign of the sum, so the clock stays in 0..24 even after a frame longer than a day.
  timeOfDay = std::fmod(timeOfDay + gameObject().world()->clock().deltaTime * speed, 24.0f);
  UpdateLighting(timeOfDay / 24.0f);
}

void DayNightManager::UpdateLighting(float timePercent) {
  engine::RenderSettings& lighting = gameObject().world()->Get<engine::RenderSettings>();
  lighting.ambientLight = preset->AmbientColor.Evaluate(timePercent);
  lighting.fogColor = preset->FogColor.Evaluate(timePercent);
  if (engine::Light* sun = directionalLight.get()) {
    sun->SetColor(preset->DirectionalColor.Evaluate(timePercent));
    // Pitch -90 at midnight (from below the ground), 0 at sunrise, 90 at noon, 180 at sunset.
    sun->transform().SetLocalRotation(engine::Quat::Euler(timePercent * 360.0f - 90.0f, 170.0f, 0.0f));
  }
}
