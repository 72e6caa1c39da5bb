#pragma once
// Plays an AnimatorController on its object: holds the parameter values, the current
// state and its time, and runs the state hooks. The renderer poses the model from
// currentStateName(), cycleTime() and the parameters.
//
// Evaluation, once a frame in the Animation phase (after Update), while the component is
// enabled and its object active (see AnimationSystem):
//  1. the first evaluation enters the default state at time 0 (enter hooks); later ones
//     advance the state's time by deltaTime x speed x the state's speed;
//  2. at most one transition: those from any state first, then the current state's, each
//     list in file order; the first whose conditions all hold and whose exit time has
//     passed fires. It clears the triggers its conditions name, runs the old state's exit
//     hooks, switches to the new state at time 0, and runs the new state's enter hooks.
// A trigger stays set until a transition consumes it or ResetTrigger clears it. A disabled
// animator keeps its state and time and calls no hooks.
//
// Binding: the controller is bound (parameter defaults, one hook instance per hook entry of
// each state, the default state) the first time the animator is used after `controller`
// changed; that is why the readers below are not const. Binding a new controller drops the
// old state without exit hooks.
// Setting or reading a parameter the controller does not declare with that type logs a
// warning (once per name) and reads as 0 / false.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator final : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;
  bool applyRootMotion = false;  // read by the game; the animator moves nothing itself

  template <class F>
  static void DeclareFields(F& f) {
    f("controller", &Animator::controller)("speed", &Animator::speed)("applyRootMotion", &Animator::applyRootMotion);
  }

  ~Animator() override;

  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name);  // a bool, or whether a trigger is set
  float GetFloat(std::string_view name);
  int GetInteger(std::string_view name);

  // "" without a controller; the default state until the first evaluation.
  const std::string& currentStateName();
  bool IsInState(std::string_view name);
  // Time in the current state over its length, loops counted (1.5: half way through the second pass).
  float normalizedTime();
  // Where in the state's clip: 0..1, wrapping for looping states and stopping at 1 otherwise.
  float cycleTime();
  // Index-aligned with controller->parameters().
  const std::vector<ParameterValue>& parameterValues();

  // One evaluation (see above); the AnimationSystem calls it.
  void Evaluate(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureBound();
  const AnimatorState& State() const { return bound_->states()[static_cast<std::size_t>(state_)]; }
  ParameterValue* Parameter(std::string_view name, ParameterType type, bool orTrigger = false);
  const AnimatorTransition* PickTransition() const;
  bool Ready(const AnimatorTransition& transition) const;
  bool Holds(const TransitionCondition& condition) const;
  void Take(const AnimatorTransition& transition);
  std::vector<std::unique_ptr<StateHook>>& Hooks() { return hooks_[static_cast<std::size_t>(state_)]; }

  std::shared_ptr<const AnimatorController> bound_;
  std::vector<ParameterValue> values_;
  std::vector<std::vector<std::unique_ptr<StateHook>>> hooks_;  // per state
  int state_ = 0;
  double stateTime_ = 0;  // seconds of the state's own time
  bool entered_ = false;
  bool evaluating_ = false;  // hooks running: no rebinding under their feet
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
