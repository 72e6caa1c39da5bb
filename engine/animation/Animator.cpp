/*
 * Steps a state machine: an evaluation moves the current state's time on, then follows at most one
 * transition and calls the hooks around it. Calls that read or write this data first go through
 * EnsureBound, which sets up values, hooks and state afresh when the controller has changed. The
 * parameter setters only write values_; Evaluate acts on them later, when PickTransition tests
 * candidates with Ready and Holds and the winner goes to Take.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/FlagScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Frame times add up in float steps; an exit time of 1 is reached by the frame that lands on it.
constexpr double kExitTimeTolerance = 1e-6;

}  // namespace

Animator::~Animator() = default;

void Animator::OnEnable() {
  if (World* world = gameObject().world()) world->Get<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
  if (World* world = gameObject().world())
    if (auto* system = world->Find<AnimationSystem>()) system->Remove(*this);
}

void Animator::EnsureBound() {
  // Pointers are compared, so only a different controller object rebinds. During an evaluation the
  // swap is put off: a hook may assign controller, and clearing hooks_ here would destroy the hook
  // that is running. The next use after the evaluation binds it.
  if (bound_ == controller || evaluating_) return;
  bound_ = controller;
  values_.clear();
  hooks_.clear();
  entered_ = false;
  stateTime_ = 0;
  state_ = bound_ ? bound_->defaultState() : 0;
  if (!bound_) return;
  for (const AnimatorParameter& parameter : bound_->parameters()) values_.push_back(parameter.defaultValue);
  hooks_.resize(bound_->states().size());
  for (std::size_t s = 0; s < hooks_.size(); ++s)
    for (const StateHookEntry& entry : bound_->states()[s].hooks) hooks_[s].push_back(entry.create());
}

// Returns a slot inside values_, or null for an unknown name or wrong type, which callers turn
// into a no-op or a zero. The slot is good until a rebinding clears the list. orTrigger lets
// GetBool read a trigger; SetBool still refuses one.
ParameterValue* Animator::Parameter(std::string_view name, ParameterType type, bool orTrigger) {
  EnsureBound();
  const int index = bound_ ? bound_->FindParameter(name) : -1;
  if (index >= 0) {
    const ParameterType declared = bound_->parameters()[static_cast<std::size_t>(index)].type;
    if (declared == type || (orTrigger && declared == ParameterType::Trigger))
      return &values_[static_cast<std::size_t>(index)];
  }
  // insert reports true the first time only. Names stay in warned_ across rebinding, whichever
  // type was asked for.
  if (warned_.insert(std::string(name)).second)
    Log::Warning("Animator on '" + gameObject().Path() + "': no " + ParameterTypeName(type) + " parameter '" +
                 std::string(name) + "'" + (bound_ ? " in " + bound_->file() : std::string(" (no controller)")));
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (ParameterValue* p = Parameter(name, ParameterType::Bool)) p->boolValue = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (ParameterValue* p = Parameter(name, ParameterType::Float)) p->floatValue = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (ParameterValue* p = Parameter(name, ParameterType::Int)) p->intValue = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (ParameterValue* p = Parameter(name, ParameterType::Trigger)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (ParameterValue* p = Parameter(name, ParameterType::Trigger)) p->boolValue = false;
}
bool Animator::GetBool(std::string_view name) {
  const ParameterValue* p = Parameter(name, ParameterType::Bool, true);
  return p && p->boolValue;
}
float Animator::GetFloat(std::string_view name) {
  const ParameterValue* p = Parameter(name, ParameterType::Float);
  return p ? p->floatValue : 0.0f;
}
int Animator::GetInteger(std::string_view name) {
  const ParameterValue* p = Parameter(name, ParameterType::Int);
  return p ? p->intValue : 0;
}

const std::string& Animator::currentStateName() {
  static const std::string none;
  EnsureBound();
  return bound_ ? State().name : none;
}

bool Animator::IsInState(std::string_view name) {
  const std::string& current = currentStateName();
  return bound_ && current == name;
}

float Animator::normalizedTime() {
  EnsureBound();
  return bound_ ? static_cast<float>(stateTime_ / State().length) : 0.0f;
}

float Animator::cycleTime() {
  const float t = normalizedTime();
  if (!bound_) return 0;
  return State().loop ? t - std::floor(t) : std::min(t, 1.0f);
}

const std::vector<ParameterValue>& Animator::parameterValues() {
  EnsureBound();
  return values_;
}

void Animator::Evaluate(float deltaTime) {
  EnsureBound();
  if (!bound_) return;
  FlagScope evaluating(evaluating_);
  // The first evaluation ignores deltaTime but still looks for a transition, so the default state
  // can be left in the frame that enters it.
  if (!entered_) {
    entered_ = true;
    stateTime_ = 0;
    for (auto& hook : Hooks()) hook->OnStateEnter(*this, State());
  } else {
    // With deltaTime 0.1, speed 2 and a state speed of 1.5 the time grows by 0.3. A negative speed
    // runs it back, but no further than 0.
    stateTime_ = std::max(0.0, stateTime_ + static_cast<double>(deltaTime) * speed * State().speed);
  }
  if (const AnimatorTransition* transition = PickTransition()) Take(*transition);
}

const AnimatorTransition* Animator::PickTransition() const {
  for (const AnimatorTransition& t : bound_->anyStateTransitions())
    if ((t.to != state_ || t.canTransitionToSelf) && Ready(t)) return &t;
  for (const AnimatorTransition& t : State().transitions)
    if (Ready(t)) return &t;
  return nullptr;
}

bool Animator::Ready(const AnimatorTransition& transition) const {
  // In a state 0.6 s long, a time of 0.5999999 s is about 0.9999998 of a pass; the tolerance lifts
  // that over an exit time of 1. Loops add up rather than wrap, so an exit time of 0.5 is still
  // met early in the second pass.
  if (transition.exitTime && stateTime_ / State().length + kExitTimeTolerance < *transition.exitTime) return false;
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const TransitionCondition& c) { return Holds(c); });
}

bool Animator::Holds(const TransitionCondition& condition) const {
  using Test = TransitionCondition::Test;
  const ParameterValue& value = values_[static_cast<std::size_t>(condition.parameter)];
  const bool isInt = bound_->parameters()[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Int;
  switch (condition.test) {
    case Test::IsSet:
      return value.boolValue;
    case Test::IsNotSet:
      return !value.boolValue;
    case Test::Greater:
      return isInt ? value.intValue > condition.intThreshold : value.floatValue > condition.threshold;
    case Test::Less:
      return isInt ? value.intValue < condition.intThreshold : value.floatValue < condition.threshold;
    // The controller reader gives equality tests to ints alone, so intValue is compared without
    // asking the type.
    case Test::Equals:
      return value.intValue == condition.intThreshold;
    case Test::NotEquals:
      return value.intValue != condition.intThreshold;
  }
  return false;
}

void Animator::Take(const AnimatorTransition& transition) {
  // Triggers are cleared before the hooks run, so one that a hook sets again stays set for the
  // next evaluation.
  for (const TransitionCondition& c : transition.conditions)
    if (bound_->parameters()[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger)
      values_[static_cast<std::size_t>(c.parameter)].boolValue = false;
  // Hooks() and State() follow state_, so the exit hooks must run before it changes and the enter
  // hooks after. A transition to the same state runs both.
  for (auto& hook : Hooks()) hook->OnStateExit(*this, State());
  state_ = transition.to;
  stateTime_ = 0;
  for (auto& hook : Hooks()) hook->OnStateEnter(*this, State());
}

}  // namespace engine
