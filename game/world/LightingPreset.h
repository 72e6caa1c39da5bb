#pragma once
// The colours of the day: three gradients over 0..1, where 0 is the midnight that starts
// the day, 0.5 noon and 1 the midnight that ends it. A data holder read by
// DayNightManager; it lives in a template (assets/templates/DayNight.json) and does
// nothing of its own.
//
// A gradient in scene data is a list of keys [time, "#RRGGBB"] or [time, "#RRGGBBAA"]
// with times in 0..1, not decreasing:
//   "AmbientColor": [[0, "#25304F"], [0.5, "#757A8A"], [1, "#25304F"]]
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "engine/scene/Fields.h"

namespace engine {
template <>
struct FieldTraits<Gradient> {
  static void Load(const Json& v, Gradient& out, LoadContext& ctx);
};
}  // namespace engine

class LightingPreset : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("AmbientColor", &LightingPreset::AmbientColor)("DirectionalColor", &LightingPreset::DirectionalColor)(
        "FogColor", &LightingPreset::FogColor);
  }

  engine::Gradient AmbientColor;
  engine::Gradient DirectionalColor;
  engine::Gradient FogColor;
};
