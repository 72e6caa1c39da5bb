#pragma once
// An animation controller: parameters, states and the transitions between them, read
// from a JSON file (assets/animation/*.json) and shared by every animator that uses it.
//
//   {
//     "parameters": [
//       {"name": "Speed", "type": "float", "default": 0},      // float | int | bool | trigger
//       {"name": "Crouch", "type": "bool"},                     // default 0 / false; triggers start unset
//       {"name": "Jump", "type": "trigger"}
//     ],
//     "defaultState": "Idle",                                   // the first state if left out
//     "states": [
//       {"name": "Idle", "length": 2, "loop": true},            // length in seconds (> 0)
//       {"name": "Jump", "length": 0.6, "speed": 1.5, "hooks": ["CatJump"]}
//     ],
//     "transitions": [
//       {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "greater": 0.1}]},
//       {"from": "Jump", "to": "Idle", "exitTime": 1},
//       {"from": "AnyState", "to": "Jump", "conditions": [{"parameter": "Jump"}]}
//     ]
//   }
//
// Conditions: a trigger is met while set ({"parameter": "Jump"}); a bool compares with
// "equals": true/false; a float with "greater" or "less"; an int with "equals",
// "notEquals", "greater" or "less". "exitTime" is met once the state's normalised time
// (loops counted: 1 is the end of the first pass) has reached it. A transition needs a
// condition or an exit time. "duration" (seconds, default 0) is kept for a renderer that
// blends; the animator switches at once. A transition from "AnyState" does not fire while
// already in its target state unless "canTransitionToSelf" is true.
// Unknown keys, names and hook types are refused.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateHook.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };
// As written in controller files: "float", "int", "bool", "trigger".
const char* ParameterTypeName(ParameterType type);

struct ParameterValue {
  float floatValue = 0;
  int intValue = 0;
  bool boolValue = false;  // bools and triggers
};

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  ParameterValue defaultValue;
};

struct TransitionCondition {
  enum class Test { IsSet, IsNotSet, Greater, Less, Equals, NotEquals };
  int parameter = 0;  // index into the controller's parameters
  Test test = Test::IsSet;
  float threshold = 0;   // float parameters
  int intThreshold = 0;  // int parameters
};

struct AnimatorTransition {
  int to = 0;  // state index
  std::vector<TransitionCondition> conditions;
  std::optional<float> exitTime;
  float duration = 0;
  bool canTransitionToSelf = false;  // transitions from any state only
};

struct StateHookEntry {
  std::string typeName;
  StateHookRegistry::Factory create = nullptr;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds at speed 1
  bool loop = false;
  float speed = 1;
  std::vector<StateHookEntry> hooks;
  std::vector<AnimatorTransition> transitions;  // checked in file order
};

class AnimatorController {
 public:
  static constexpr std::string_view kAnyState = "AnyState";

  // Throws SceneDataError naming the file and the state, transition or parameter at fault.
  static std::shared_ptr<const AnimatorController> LoadAsset(const std::string& fullPath);
  // The same from text already read; `fileName` is used in errors.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& fileName);

  const std::string& file() const { return file_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyStateTransitions_; }
  int defaultState() const { return defaultState_; }

  int FindParameter(std::string_view name) const;  // -1 if none
  int FindState(std::string_view name) const;      // -1 if none

 private:
  friend class ControllerReader;

  std::string file_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> anyStateTransitions_;  // checked before the current state's
  int defaultState_ = 0;
};

}  // namespace engine
