#pragma once
// A directional light, shining along its transform's forward. The scene is lit by the
// first enabled one.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/ColorVector.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class Light final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("color", &Light::color_)("intensity", &Light::intensity);
  }

  float intensity = 1.0f;

  Color color() const { return ToColor(color_); }
  void SetColor(const Color& c) { color_ = ToVector(c); }
  // The direction the light travels in, in world space.
  glm::vec3 direction() const;

  ~Light() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec4 color_{1.0f, 0.96f, 0.88f, 1.0f};
  RenderWorldEntry<Light> entry_;
};

}  // namespace engine
