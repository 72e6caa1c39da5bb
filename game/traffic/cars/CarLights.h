#pragma once
// A car's lamps by the day-night clock: while the town's street lamps are on (TownLights
// decides the hours and the fade at dusk and dawn) the headlights and rear lights glow and
// the headlights throw a pool of light on the road ahead. Parts take part by their
// renderer's slot, found when this starts: "headlight", "rearLight" and "headlightBeam"
// (hidden by day; its alpha rises to beamOpacity at night). Without a clock or town lights
// in the scene the lamps stay dark. Checked once a game minute.
#include <vector>

#include "engine/core/Component.h"
#include "game/world/DayNightManager.h"

namespace engine {
class MeshRenderer;
}
class TownLights;

class CarLights : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("beamOpacity", &CarLights::beamOpacity);
  }

  float beamOpacity = 0.3f;

  // How brightly the lamps shine now: 0 by day, 1 at night.
  float glow() const { return glow_; }

  // The scene's clock (the lamps stay as they are without one).
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;
  void Update() override;

 private:
  void Apply(float glow);

  engine::Ptr<TownLights> town_;
  std::vector<engine::Ptr<engine::MeshRenderer>> lamps_, beams_;
  float glow_ = 0;
  int shownMinute_ = -1;
  engine::Ptr<DayNightManager> clock_;
};
