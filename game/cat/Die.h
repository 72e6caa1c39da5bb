#pragma once
// Death state entered: the cat announces its death (onCatDie) once 1.5 seconds of frame
// time have gone by, unless it was revived meanwhile. The countdown runs on the cat's
// controller, so it ends with it.
#include "engine/animation/StateHook.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

class CatController;

class Die final : public engine::StateHook {
 public:
  static constexpr float kAnnounceDelay = 1.5f;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;

 private:
  static engine::Task AnnounceDeath(engine::Ptr<CatController> controller);
};
