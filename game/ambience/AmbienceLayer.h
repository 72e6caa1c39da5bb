#pragma once
// One layer of the town's soundscape (birds, crickets, the street's hum, a music track):
// sets the volume of the looping audio source on its object each frame from the time of
// day and from where the player's cat is. By day it plays at dayVolume, by night at
// nightVolume, cross-fading over dawn (05:00-07:00) and dusk (18:00-20:00) by the
// DayNightManager's clock (always day where there is none, as in the shop). With places,
// the volume is full within innerRadius of the nearest one and falls smoothly to the
// share `elsewhere` at outerRadius; without places it is the same everywhere.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/world/DayNightManager.h"

class Player;

class AmbienceLayer : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("dayVolume", &AmbienceLayer::dayVolume)("nightVolume", &AmbienceLayer::nightVolume)(
        "places", &AmbienceLayer::places)("innerRadius", &AmbienceLayer::innerRadius)(
        "outerRadius", &AmbienceLayer::outerRadius)("elsewhere", &AmbienceLayer::elsewhere);
  }

  float dayVolume = 1;
  float nightVolume = 1;
  std::vector<engine::Ptr<engine::Transform>> places;
  float innerRadius = 10;
  float outerRadius = 30;
  float elsewhere = 0;  // share of the volume left beyond outerRadius of every place

  // 1 by day, 0 by night, in between at dawn and dusk; hours 0..24.
  static float Daylight(float hours);
  // The share of the volume at this position (1 within a place).
  float PlaceShare(const glm::vec3& position) const;
  // The volume for this hour with the listener at this position.
  float VolumeAt(float hours, const glm::vec3& position) const;

  // The scene's clock (always day without one).
  // The scene's clock and player, each when it has one.
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;
  void Update() override;

 private:
  engine::Ptr<engine::AudioSource> source_;
  engine::Ptr<Player> player_;
  engine::Ptr<DayNightManager> clock_;
};
