#pragma once
// Moves its object up and down about where the scene put it, so a pointer catches the
// eye: an interface element by its anchored position (canvas units), anything else by
// its local position (metres).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class Bobbing : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("height", &Bobbing::height)("cyclesPerSecond", &Bobbing::cyclesPerSecond);
  }

  float height = 0.25f;  // from the rest position to the top of a bounce
  float cyclesPerSecond = 1.5f;

  void Start() override;
  void Update() override;

 private:
  engine::Ptr<engine::RectTransform> rect_;
  glm::vec2 restAnchored_{0.0f};
  glm::vec3 restLocal_{0.0f};
};
