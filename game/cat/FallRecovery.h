#pragma once
// Puts the cat back on safe ground when its body falls far below the world (off an edge,
// through a gap): the place it stood on a second or two before, with no speed left. Said
// in the log. A cat that keeps standing is never touched.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/cat/CatController.h"

class FallRecovery : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("fallLimit", &FallRecovery::fallLimit);
  }

  float fallLimit = -30.0f;  // world height below which the body counts as lost

  void Start() override;
  void FixedUpdate() override;

 private:
  // How often a standing place is taken; the older of the last two is where the cat goes
  // back to, so that it does not land on the very edge it walked off.
  static constexpr float kSampleSeconds = 1.0f;

  CatController* controller_ = nullptr;
  glm::vec3 lastStand_{0.0f};
  glm::vec3 safe_{0.0f};
  float sinceSample_ = kSampleSeconds;
};
