#pragma once
// The game scene's clock: runs through a 24-hour day and lights the scene by it (ambient
// light, fog colour, the sun's colour and direction), with colours from a LightingPreset.
// The sleep animation speeds the clock up through speed. The first game scene of a run
// starts at the scene's timeOfDay; later loads go on from the hour the last one closed at.
// The scene's one clock (a scene service): what follows the day resolves it.
#include "engine/di/SceneService.h"
#include "engine/render/Light.h"

class LightingPreset;
class TimeOfDayService;

class DayNightManager : public engine::SceneService<DayNightManager> {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("DirectionalLight", &DayNightManager::directionalLight)("speed", &DayNightManager::speed)(
        "TimeOfDay", &DayNightManager::timeOfDay);
    f.Required("Preset", &DayNightManager::preset);
  }

  engine::Ptr<engine::Light> directionalLight;  // the sun; may be absent
  engine::Ptr<LightingPreset> preset;           // required
  float speed = 0.01f;                          // hours of game day per second of frame time
  float timeOfDay = 0;                          // hours; 0 <= timeOfDay < 24 after the first frame
  static void DeclareDependencies(engine::DependencyList& d);

  // Takes up the hour an earlier game scene of the run left off at.
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  // Lights the scene for a position of the day, 0..1.
  void UpdateLighting(float timePercent);

  TimeOfDayService* runClock_ = nullptr;  // none outside a run's container: the clock is the scene's alone
};
