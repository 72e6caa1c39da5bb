#pragma once
// The hooks the cats' animation states call as they are entered and left (their names are
// the ones animation controllers use; CatTypes registers them).
#include "engine/animation/StateHook.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

class CatController;

// Marks states whose motion comes from the body, not the animation ("DisableRootMotion" and
// its exit-side partner "EnableRootMotion"): the cat's body is always moved by its controller,
// so entering or leaving such a state changes nothing.
class RootMotionMarker final : public engine::StateHook {};

// Jump state entered: the jump impulse.
class CatJump final : public engine::StateHook {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
};

// Attack state entered: the cat is striking.
class EnterAttackState final : public engine::StateHook {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
};

// Attack state left: the strike lands (if the target is still within reach).
class ExitAttackState final : public engine::StateHook {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};

// Takes the cat out of the player's hands while its state plays, and switches a rival
// cat's driver off.
class DisableUserInput final : public engine::StateHook {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
};

// Hands the cat back to the player when its state ends.
class EnableUserInput final : public engine::StateHook {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};

// Death state entered: the cat announces its death (onCatDie) once 1.5 seconds of frame
// time have gone by, unless it was revived meanwhile. The countdown runs on the cat's
// controller, so it ends with it.

class Die final : public engine::StateHook {
 public:
  static constexpr float kAnnounceDelay = 1.5f;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;

 private:
  static engine::Task AnnounceDeath(engine::Ptr<CatController> controller);
};
