#pragma once
// The attack button pulses while the player stands at anything it can interact with,
// since the same button starts eating, drinking and sleeping.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/targets/TargetNotices.h"

class AttackButton : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("_scaleFactor", &AttackButton::scaleFactor)("_scaleTime", &AttackButton::scaleTime)("_defaultColor",
                                                                                          &AttackButton::defaultColor)
        .Required("_img", &AttackButton::img);
  }

  float scaleFactor = 0.5f;
  float scaleTime = 0.75f;
  glm::vec4 defaultColor{1.0f};
  engine::Ptr<engine::Image> img;
  bool isPlaying = false;

  // The scene's target notices; without them the button never pulses.
  static void DeclareDependencies(engine::DependencyList& d);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnPlayerEnter();
  void OnPlayerExit();

  TargetNotices* notices_ = nullptr;
  engine::Subscriptions subscriptions_;
};
