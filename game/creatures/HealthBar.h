#pragma once
// A small bar over a cat that shows its health: the fill shrinks towards its left end as the
// health goes, and the bar turns to face the camera every frame. Hidden until shown (the
// fight quest shows the rival's while it is set up); the bar's object is what is switched.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/cat/CatController.h"

class HealthBar : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("cat", &HealthBar::cat).Required("fill", &HealthBar::fill);
  }

  engine::Ptr<CatController> cat;
  engine::Ptr<engine::Transform> fill;  // a child, full width at the start

  void Show(bool shown);
  // The part of the full width the fill shows now.
  float Fraction() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  glm::vec3 fullScale{1.0f};
  glm::vec3 fullPosition{0.0f};
};
