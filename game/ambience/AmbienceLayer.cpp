/*
 * Sets a looping source's volume each frame as the product of a day-night blend and a distance
 * share. Update gathers the hour and the listener's position, falling back to noon and to the
 * layer's own position, and VolumeAt combines Daylight with PlaceShare.
 */
#include "game/ambience/AmbienceLayer.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/player/Player.h"
#include "game/world/DayNightManager.h"

namespace {
constexpr float kDawn = 5, kDusk = 18, kTwilightHours = 2;
}  // namespace

float AmbienceLayer::Daylight(float hours) {
  // Before 7 the dawn ramp decides, later the dusk ramp: 6 and 19 both give 0.5.
  if (hours < kDawn + kTwilightHours) return engine::Mathf::SmoothStep(0, 1, (hours - kDawn) / kTwilightHours);
  return 1 - engine::Mathf::SmoothStep(0, 1, (hours - kDusk) / kTwilightHours);
}

float AmbienceLayer::PlaceShare(const glm::vec3& position) const {
  if (places.empty()) return 1;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& place : places)
    if (place) nearest = std::min(nearest, glm::distance(position, place->position()));
  // With radii 10 and 30, a listener 20 away gets 0.5. The 0.01 floor avoids dividing by zero when
  // the radii are equal.
  const float outside =
      engine::Mathf::SmoothStep(0, 1, (nearest - innerRadius) / std::max(outerRadius - innerRadius, 0.01f));
  return engine::Mathf::Lerp(1, engine::Mathf::Clamp01(elsewhere), outside);
}

float AmbienceLayer::VolumeAt(float hours, const glm::vec3& position) const {
  return engine::Mathf::Lerp(nightVolume, dayVolume, Daylight(hours)) * PlaceShare(position);
}

void AmbienceLayer::Start() { source_ = GetComponent<engine::AudioSource>(); }

void AmbienceLayer::Update() {
  if (!source_) return;
  const DayNightManager* clock = clock_.get();
  const float hours = clock ? clock->timeOfDay : 12.0f;
  const glm::vec3 where = player_ ? player_->transform().position() : transform().position();
  source_->SetVolume(VolumeAt(hours, where));
}

void AmbienceLayer::DeclareDependencies(engine::DependencyList& d) {
  d.Optional(&AmbienceLayer::clock_).Optional(&AmbienceLayer::player_);
}
