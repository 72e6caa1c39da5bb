/*
 * Start sorts the car's renderers by slot into lamps and beams and darkens them; afterwards Update
 * asks TownLights for the darkness at the clock's time and Apply writes it to the parts. Renderers
 * added later are not picked up.
 */
#include "game/traffic/cars/CarLights.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/DayNightManager.h"
#include "game/world/TownLights.h"

void CarLights::Start() {
  town_ = gameObject().world()->FindObjectOfType<TownLights>();
  for (engine::MeshRenderer* part : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (part->slot == "headlight" || part->slot == "rearLight")
      lamps_.emplace_back(part);
    else if (part->slot == "headlightBeam")
      beams_.emplace_back(part);
  }
  Apply(0);
}

void CarLights::Update() {
  const DayNightManager* clock = clock_.get();
  if (!clock || !town_) return;
  // timeOfDay is in hours: 18.51 gives 1110.6, so minute 1110.
  const int minute = static_cast<int>(std::floor(clock->timeOfDay * 60.0f));
  if (minute == shownMinute_) return;
  shownMinute_ = minute;
  Apply(town_->Darkness(clock->timeOfDay));
}

void CarLights::Apply(float glow) {
  glow_ = glow;
  for (const auto& lamp : lamps_)
    if (lamp) lamp->emission = glow;
  for (const auto& beam : beams_) {
    if (!beam) continue;
    beam->SetEnabled(glow > 0.0f);
    engine::Color c = beam->color();
    // Only the alpha changes: opacity 0.3 at glow 0.5 gives 0.15.
    c.a = beamOpacity * glow;
    beam->SetColor(c);
  }
}

void CarLights::DeclareDependencies(engine::DependencyList& d) { d.Optional(&CarLights::clock_); }
