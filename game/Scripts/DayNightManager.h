#pragma once
// The game scene's clock: runs through a 24-hour day and lights the scene by it (ambient
// light, fog colour, the sun's colour and direction), with colours from a LightingPreset.
// The sleep animation speeds the clock up through speed.
#include "engine/core/Component.h"
#include "engine/render/Light.h"

class LightingPreset;

class DayNightManager : public engine::Component {
 public:
  // The manager created last; null once it is gone.
  static inline engine::Ptr<DayNightManager> current;

  template <class F>
  static void DeclareFields(F& f) {
    f("DirectionalLight", &DayNightManager::DirectionalLight)("speed", &DayNightManager::speed)(
        "TimeOfDay", &DayNightManager::TimeOfDay);
    f.Required("Preset", &DayNightManager::Preset);
  }

  engine::Ptr<engine::Light> DirectionalLight;  // the sun; may be absent
  engine::Ptr<LightingPreset> Preset;           // required
  float speed = 0.01f;                          // hours of game day per second of frame time
  float TimeOfDay = 0;                          // hours; 0 <= TimeOfDay < 24 after the first frame

  // Refuses a manager without a preset, naming its object.
  void Awake() override;
  void Update() override;

 private:
  // Lights the scene for a position of the day, 0..1.
  void UpdateLighting(float timePercent);
};
