#pragma once
// The town's lights, by the day-night manager's clock. From dusk to dawn the street lamps
// glow and a pool of light shows on the pavement under each, and shop signs glow. Windows
// light up one by one through the evening and go dark one by one late at night; some stay
// dark all night. Parts take part by their renderer's slot: "lampHead", "lampPool",
// "nightGlow" (signs, the fountain), "window"; found when this starts, pools hidden by day.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/ColorVector.h"
#include "game/world/DayNightManager.h"

namespace engine {
class MeshRenderer;
}

class TownLights : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("lampsOn", &TownLights::lampsOn)("lampsOff", &TownLights::lampsOff)("windowColor", &TownLights::windowColor)(
        "poolOpacity", &TownLights::poolOpacity);
  }

  float lampsOn = 18.75f;                           // hours: the lamps come on, fully lit 45 minutes later
  float lampsOff = 6.0f;                            // and go out, fading over the 45 minutes before
  glm::vec4 windowColor{1.0f, 0.82f, 0.45f, 1.0f};  // of a lit window
  float poolOpacity = 0.45f;

  // 0 by day, 1 at night, in between at dusk and dawn.
  float Darkness(float hours) const;
  // Whether the window of this number is lit at this hour.
  static bool WindowLit(std::size_t window, float hours);

  // The scene's clock (the lamps stay as they are without one).
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;
  void Update() override;

 private:
  struct Window {
    engine::MeshRenderer* renderer;
    engine::Color dark;  // its colour by day
  };
  void Apply(float hours);

  std::vector<engine::MeshRenderer*> lamps_, pools_, glows_;
  std::vector<Window> windows_;
  int shownMinute_ = -1;
  engine::Ptr<DayNightManager> clock_;
};
