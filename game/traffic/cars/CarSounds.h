#pragma once
// A car's sounds: its engine, a loop whose pitch and loudness rise with the car's speed,
// and a short horn each time the car starts braking for the cat. Heard from the car
// (spatial sources below it), also while no camera sees it and its driving is switched off.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/cars/TrafficAI.h"

class CarSounds : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("engineSource", &CarSounds::engineSource);
    f.Required("hornSource", &CarSounds::hornSource);
    f("idlePitch", &CarSounds::idlePitch)("pitchPerSpeed", &CarSounds::pitchPerSpeed)("maxPitch", &CarSounds::maxPitch)(
        "idleVolume", &CarSounds::idleVolume)("volumePerSpeed", &CarSounds::volumePerSpeed);
  }

  engine::Ptr<engine::AudioSource> engineSource;  // looping
  engine::Ptr<engine::AudioSource> hornSource;
  float idlePitch = 0.8f;
  float pitchPerSpeed = 0.09f;  // per unit a second
  float maxPitch = 2.2f;
  float idleVolume = 0.3f;
  float volumePerSpeed = 0.06f;

  // The engine's pitch and volume at this speed (units a second).
  float PitchAt(float speed) const;
  float VolumeAt(float speed) const;

  void Start() override;
  void Update() override;

 private:
  engine::Ptr<engine::Rigidbody> body_;
  engine::Ptr<TrafficAI> driver_;
  bool brakingForCat_ = false;
};
