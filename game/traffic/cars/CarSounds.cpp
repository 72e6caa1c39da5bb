/*
 * Each frame the body's speed sets the engine loop's pitch and volume, and the start of braking
 * for the cat sounds the horn.
 */
#include "game/traffic/cars/CarSounds.h"

#include <algorithm>

#include <glm/geometric.hpp>

// With the default fields pitch levels off near 15.6 units a second.
float CarSounds::PitchAt(float speed) const { return std::min(idlePitch + pitchPerSpeed * speed, maxPitch); }
float CarSounds::VolumeAt(float speed) const { return std::min(idleVolume + volumePerSpeed * speed, 1.0f); }

void CarSounds::Start() {
  body_ = GetComponent<engine::Rigidbody>();
  driver_ = GetComponent<TrafficAI>();
}

void CarSounds::Update() {
  const float speed = body_ ? glm::length(body_->velocity()) : 0.0f;
  engineSource->SetPitch(PitchAt(speed));
  engineSource->SetVolume(VolumeAt(speed));
  const bool brakingForCat = driver_ && driver_->BrakingForCat();
  if (brakingForCat && !brakingForCat_) hornSource->Play();
  brakingForCat_ = brakingForCat;
}
