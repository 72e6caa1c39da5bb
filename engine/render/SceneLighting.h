/*
 * Holds ambient and fog values as fields that DeclareFields exposes by name, for OnEnable to pass
 * on to the world. The component is a source of starting values: it keeps no link to the settings
 * afterwards.
 */
#pragma once
// Sets the world's RenderSettings from a scene file when it becomes enabled.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/ColorVector.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class SceneLighting final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    // These strings are the field names seen from outside, so they must stay as they are even if a
    // member is renamed.
    f("ambientLight", &SceneLighting::ambientLight)("ambientGroundShade", &SceneLighting::ambientGroundShade)(
        "fog", &SceneLighting::fog)("fogColor", &SceneLighting::fogColor)("fogMode", &SceneLighting::fogMode)(
        "fogDensity", &SceneLighting::fogDensity)("fogStartDistance", &SceneLighting::fogStartDistance)(
        "fogEndDistance", &SceneLighting::fogEndDistance)("skyFromFog", &SceneLighting::skyFromFog);
  }

  // The defaults match those of RenderSettings, so an untouched field leaves the standard lighting
  // in place.
  glm::vec4 ambientLight = ToVector(LightingDefaults::ambient);
  float ambientGroundShade = LightingDefaults::groundShade;
  bool fog = true;
  glm::vec4 fogColor = ToVector(LightingDefaults::fog);
  FogMode fogMode = FogMode::Linear;
  float fogDensity = LightingDefaults::fogDensity;
  float fogStartDistance = LightingDefaults::fogStart;
  float fogEndDistance = LightingDefaults::fogEnd;
  bool skyFromFog = true;

  void OnEnable() override;
};

}  // namespace engine
