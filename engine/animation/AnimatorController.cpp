/*
 * Turns the JSON text of a controller into an AnimatorController whose names have been resolved to
 * indices, so that animators need no lookups to follow a transition. ControllerReader does this in
 * one pass whose order matters: parameters come first because conditions refer to them, and states
 * come before the default state and the transitions that point at them. The base reader's where_
 * and field_ are kept up to date along the way, as they tell an error which entry and key it is
 * about. The first problem ends the read, so no half-built controller is returned.
 */
#include "engine/animation/AnimatorController.h"

#include <climits>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/scene/DataReader.h"

namespace engine {
namespace {

// Controller files are small; these bounds keep a broken or hostile file from costing much.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxParameters = 256;
constexpr std::size_t kMaxStates = 256;
constexpr std::size_t kMaxTransitions = 4096;
// This limit holds for each transition and the next one for each state; the three above bound the
// file's top-level lists.
constexpr std::size_t kMaxConditions = 32;
constexpr std::size_t kMaxHooks = 16;

// The order must match ParameterType, as ParameterTypeName uses the enum value as an index here.
constexpr const char* kParameterTypes[] = {"float", "int", "bool", "trigger"};
constexpr const char* kComparisons[] = {"equals", "notEquals", "greater", "less"};

}  // namespace

const char* ParameterTypeName(ParameterType type) { return kParameterTypes[static_cast<std::size_t>(type)]; }

// Reads one controller file; errors name the file and the part being read.
class ControllerReader final : public DataReader {
 public:
  using DataReader::DataReader;

  std::shared_ptr<const AnimatorController> Read(std::string_view text) {
    const Json root = ParseObject(text, "controller", {"parameters", "defaultState", "states", "transitions"});
    controller_ = std::make_shared<AnimatorController>();
    controller_->file_ = file();
    if (root.contains("parameters"))
      ForEach(root, "parameters", kMaxParameters, [&](const Json& p, std::size_t) { ReadParameter(p); });
    if (!root.contains("states")) Fail("a controller needs states");
    ForEach(root, "states", kMaxStates, [&](const Json& s, std::size_t) { ReadState(s); });
    // An empty list is refused like a missing one: index 0 is the fallback default state, and an
    // animator indexes the list without a check.
    if (controller_->states_.empty()) Fail("a controller needs states");
    if (root.contains("defaultState")) {
      field_ = "defaultState";
      controller_->defaultState_ = StateIndex(ReadString(root.at("defaultState")));
      field_.clear();
    }
    if (root.contains("transitions"))
      ForEach(root, "transitions", kMaxTransitions, [&](const Json& t, std::size_t i) { ReadTransition(t, i + 1); });
    return controller_;
  }

 private:
  // Empties field_ before the first entry and where_ after the last, so an error in one section is
  // not reported under the name of another.
  template <class Fn>
  void ForEach(const Json& parent, const char* key, std::size_t maxCount, Fn&& read) {
    const Json& list = ReadList(parent, key, maxCount, "entries");
    field_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) read(list[i], i);
    where_.clear();
  }

  // The name of a parameter or state, which then names it in errors; its keys are checked.
  std::string ReadNamedEntry(const Json& j, const char* what, std::initializer_list<std::string_view> keys) {
    // Errors say just "parameter" until the name is known, then "parameter 'Speed'". That is why
    // the name is read before the other keys are checked.
    where_ = what;
    if (!j.is_object()) Fail(std::string("each ") + what + " must be a JSON object");
    if (!j.contains("name")) Fail(std::string("a ") + what + " needs a name");
    std::string name = ReadKey(j, "name", [&](const Json& v) { return ReadString(v); });
    if (name.empty()) Fail(std::string("a ") + what + " needs a name");
    where_ = std::string(what) + " '" + name + "'";
    RefuseUnknownKeys(j, keys);
    return name;
  }

  void ReadParameter(const Json& j) {
    AnimatorParameter parameter;
    parameter.name = ReadNamedEntry(j, "parameter", {"name", "type", "default"});
    // The entry is not in the list yet, so a hit means an earlier one has the name. Lookups return
    // the first match, so a second could not be reached by name.
    if (controller_->FindParameter(parameter.name) >= 0) Fail("declared twice");
    if (!j.contains("type")) Fail("needs a type (float, int, bool or trigger)");
    parameter.type = ReadKey(
        j, "type", [&](const Json& v) { return ReadEnum<ParameterType>(v, kParameterTypes, "parameter type"); });
    if (j.contains("default")) {
      field_ = "default";
      const Json& v = j.at("default");
      switch (parameter.type) {
        case ParameterType::Float:
          parameter.defaultValue.floatValue = ReadFloat(v);
          break;
        case ParameterType::Int:
          parameter.defaultValue.intValue = static_cast<int>(ReadInteger(v, INT_MIN, INT_MAX));
          break;
        case ParameterType::Bool:
          parameter.defaultValue.boolValue = ReadBool(v);
          break;
        case ParameterType::Trigger:
          Fail("a trigger has no default; it starts unset");
      }
      field_.clear();
    }
    controller_->parameters_.push_back(std::move(parameter));
  }

  void ReadState(const Json& j) {
    AnimatorState state;
    state.name = ReadNamedEntry(j, "state", {"name", "length", "loop", "speed", "hooks"});
    // ReadTransition takes this word in "from" to mean any state, so a real state with the name
    // could not have transitions of its own.
    if (state.name == AnimatorController::kAnyState) Fail("this name is kept for transitions from any state");
    if (controller_->FindState(state.name) >= 0) Fail("declared twice");
    if (!j.contains("length")) Fail("needs a length in seconds");
    state.length = ReadKey(j, "length", [&](const Json& v) {
      const float length = ReadFloat(v);
      // The animator divides by the length. Written as a negation, the test would refuse NaN as
      // well as 0 and below.
      if (!(length > 0)) Fail("must be more than 0");
      return length;
    });
    if (j.contains("loop")) state.loop = ReadKey(j, "loop", [&](const Json& v) { return ReadBool(v); });
    // Zero is allowed and holds the state's time still, so an exit time of 1 is not reached there.
    if (j.contains("speed")) state.speed = ReadKey(j, "speed", [&](const Json& v) { return ReadNonNegative(v); });
    if (j.contains("hooks")) {
      for (const Json& name : ReadList(j, "hooks", kMaxHooks, "hooks")) {
        StateHookEntry hook{ReadString(name), nullptr};
        // Looking the hook up while loading makes an unknown name fail here, so the animator can
        // call create without a null check.
        hook.create = StateHookRegistry::Find(hook.typeName);
        if (!hook.create) Fail("hook '" + hook.typeName + "' is not a registered state hook");
        state.hooks.push_back(std::move(hook));
      }
      field_.clear();
    }
    controller_->states_.push_back(std::move(state));
  }

  void ReadTransition(const Json& j, std::size_t number) {
    where_ = "transition " + std::to_string(number);
    if (!j.is_object()) Fail("each transition must be a JSON object");
    RefuseUnknownKeys(j, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
    if (!j.contains("from") || !j.contains("to")) Fail("needs \"from\" and \"to\"");
    const std::string from = ReadKey(j, "from", [&](const Json& v) { return ReadString(v); });
    const std::string to = ReadKey(j, "to", [&](const Json& v) { return ReadString(v); });
    where_ += " (" + from + " -> " + to + ")";
    const bool fromAny = from == AnimatorController::kAnyState;
    AnimatorTransition transition;
    // StateIndex reports through field_, so it is set by hand to show which end of the transition
    // has the unknown name.
    field_ = "from";
    const int fromState = fromAny ? -1 : StateIndex(from);
    field_ = "to";
    transition.to = StateIndex(to);
    field_.clear();
    if (j.contains("exitTime"))
      transition.exitTime = ReadKey(j, "exitTime", [&](const Json& v) { return ReadNonNegative(v); });
    if (j.contains("duration"))
      transition.duration = ReadKey(j, "duration", [&](const Json& v) { return ReadNonNegative(v); });
    if (j.contains("canTransitionToSelf")) {
      // The animator reads this flag only for transitions from any state. A state's own transition
      // may name that state as its target without it.
      if (!fromAny) Fail("\"canTransitionToSelf\" is for transitions from AnyState");
      transition.canTransitionToSelf = ReadKey(j, "canTransitionToSelf", [&](const Json& v) { return ReadBool(v); });
    }
    if (j.contains("conditions")) {
      const Json& list = ReadList(j, "conditions", kMaxConditions, "conditions");
      field_.clear();
      // Kept so that each condition can extend it, as in "transition 3 (Idle -> Walk): condition
      // 2", and be undone afterwards.
      const std::string transitionSection = where_;
      for (std::size_t i = 0; i < list.size(); ++i) {
        where_ = transitionSection + ": condition " + std::to_string(i + 1);
        transition.conditions.push_back(ReadCondition(list[i]));
      }
      where_ = transitionSection;
    }
    // With neither, the transition would fire at the first check. An exit time of 0 counts as
    // given, because the optional tells it apart from a missing one.
    if (transition.conditions.empty() && !transition.exitTime) Fail("needs a condition or an exit time");
    // Appending keeps file order within each list, and that order decides which transition wins. A
    // fromState of -1 occurs only with fromAny, so it is never used as an index.
    if (fromAny)
      controller_->anyStateTransitions_.push_back(std::move(transition));
    else
      controller_->states_[static_cast<std::size_t>(fromState)].transitions.push_back(std::move(transition));
  }

  // The declared type of the parameter decides which comparison is accepted and which threshold is
  // filled; Holds relies on that pairing and does not check it again.
  TransitionCondition ReadCondition(const Json& j) {
    using Test = TransitionCondition::Test;
    if (!j.is_object()) Fail("each condition must be a JSON object");
    RefuseUnknownKeys(j, {"parameter", "equals", "notEquals", "greater", "less"});
    if (!j.contains("parameter")) Fail("needs a parameter");
    const std::string name = ReadKey(j, "parameter", [&](const Json& v) { return ReadString(v); });
    TransitionCondition condition;
    condition.parameter = controller_->FindParameter(name);
    if (condition.parameter < 0) Fail("parameter '" + name + "' is not declared");
    const char* comparison = nullptr;
    // The loop goes on after a match to catch a second comparison: "greater" together with "less"
    // is refused, so a range takes two conditions.
    for (const char* key : kComparisons) {
      if (!j.contains(key)) continue;
      if (comparison) Fail("give one comparison, not \"" + std::string(comparison) + "\" and \"" + key + "\"");
      comparison = key;
    }
    // A std::string makes the tests below compare text; == on the raw pointers would compare
    // addresses.
    const std::string op = comparison ? comparison : "";
    const ParameterType type = controller_->parameters_[static_cast<std::size_t>(condition.parameter)].type;
    switch (type) {
      case ParameterType::Trigger:
        if (comparison) Fail("trigger '" + name + "' takes no comparison");
        condition.test = Test::IsSet;
        break;
      case ParameterType::Bool:
        if (op != "equals") Fail("bool '" + name + "' needs \"equals\": true or false");
        // The value picks the test and is not stored: "equals": false becomes IsNotSet.
        condition.test =
            ReadKey(j, comparison, [&](const Json& v) { return ReadBool(v); }) ? Test::IsSet : Test::IsNotSet;
        break;
      case ParameterType::Float:
        // Equality is refused for floats, and Holds would look at intValue for it.
        if (op != "greater" && op != "less") Fail("float '" + name + "' needs \"greater\" or \"less\"");
        condition.test = op == "greater" ? Test::Greater : Test::Less;
        condition.threshold = ReadKey(j, comparison, [&](const Json& v) { return ReadFloat(v); });
        break;
      case ParameterType::Int:
        if (!comparison) Fail("int '" + name + "' needs \"equals\", \"notEquals\", \"greater\" or \"less\"");
        condition.test = op == "equals"      ? Test::Equals
                         : op == "notEquals" ? Test::NotEquals
                         : op == "greater"   ? Test::Greater
                                             : Test::Less;
        condition.intThreshold =
            ReadKey(j, comparison, [&](const Json& v) { return static_cast<int>(ReadInteger(v, INT_MIN, INT_MAX)); });
        break;
    }
    return condition;
  }

  int StateIndex(const std::string& name) {
    const int index = controller_->FindState(name);
    if (index < 0) Fail("no state '" + name + "'");
    return index;
  }

  std::shared_ptr<AnimatorController> controller_;
};

std::shared_ptr<const AnimatorController> AnimatorController::LoadAsset(const std::string& fullPath) {
  return Parse(ReadSceneDataFile(fullPath, kMaxFileBytes), fullPath);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json,
                                                                    const std::string& fileName) {
  return ControllerReader(fileName).Read(json);
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// While states are still being read this sees only the earlier ones, which is what the duplicate
// check in ReadState needs. Names must match exactly, including case.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
