#pragma once
// Something an interface element draws (an image or a label), with its colour. With
// raycastTarget it also catches fingers and clicks over its rectangle, transparent or not.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color() const { return {color_.x, color_.y, color_.z, color_.w}; }
  void SetColor(const Color& c) { color_ = {c.r, c.g, c.b, c.a}; }

  bool raycastTarget = true;

 protected:
  template <class T, class F>
  static void DeclareGraphicFields(F& f) {
    f("color", &T::color_)("raycastTarget", &T::raycastTarget);
  }

  glm::vec4 color_{1.0f};
};

}  // namespace engine
