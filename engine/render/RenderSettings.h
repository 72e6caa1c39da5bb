#pragma once
// The world's lighting beyond the sun: ambient light and distance fog. Game code may
// change it at any time (the day-night cycle does): world.Get<RenderSettings>().
// The sun itself is the first enabled Light; change its colour and rotation there.
#include "engine/core/World.h"
#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };
inline constexpr const char* kFogModeNames[] = {"Linear", "Exponential", "ExponentialSquared"};

struct LightingDefaults {
  static constexpr Color ambient{0.52f, 0.58f, 0.68f, 1.0f};
  static constexpr float groundShade = 0.5f;
  static constexpr Color fog{0.72f, 0.80f, 0.88f, 1.0f};
  static constexpr float fogDensity = 0.01f;
  static constexpr float fogStart = 30.0f;
  static constexpr float fogEnd = 160.0f;
};

class RenderSettings final : public Subsystem {
 public:
  explicit RenderSettings(World&) {}

  Color ambientLight = LightingDefaults::ambient;  // what lights faces turned to the sky
  // The share of it that reaches faces turned to the ground, 0..1: keeps undersides darker
  // whatever colour the ambient light has.
  float ambientGroundShade = LightingDefaults::groundShade;
  bool fog = true;
  Color fogColor = LightingDefaults::fog;
  FogMode fogMode = FogMode::Linear;
  float fogDensity = LightingDefaults::fogDensity;      // exponential modes
  float fogStartDistance = LightingDefaults::fogStart;  // linear mode
  float fogEndDistance = LightingDefaults::fogEnd;
  // With fog on, the sky behind everything takes the fog colour (so whatever colours the
  // fog, the day-night cycle say, colours the sky too); else the camera's background shows.
  bool skyFromFog = true;

  // How much of a surface at this distance the fog hides, 0..1.
  float FogAmount(float distance) const;
};

}  // namespace engine
