#pragma once
// Code that runs when an animator enters or leaves a state (jump impulses, sounds, ...).
// A controller file names hooks per state by type name; each animator gets its own
// instance per hook entry when its controller is bound, kept while it stays bound.
//
// Order on a transition: the old state's OnStateExit hooks (in file order, while the
// animator still reports the old state), then the new state's OnStateEnter hooks (in
// file order, the animator reporting the new state). The default state is entered, and
// its enter hooks called, in the animator's first evaluation. A hook may set parameters;
// a transition they allow fires in the next evaluation, not in the one running the hook.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Animator;
struct AnimatorState;

// `state` is the state the hook is attached to (name, length, loop, speed); the animator
// gives the object (animator.gameObject()) and the parameters.
class StateHook {
 public:
  virtual ~StateHook() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

// Hook types by name. Register them before any controller that names them is loaded.
class StateHookRegistry {
 public:
  using Factory = std::unique_ptr<StateHook> (*)();

  // Registering a name again replaces it.
  template <class T>
  static void Register(const std::string& name) {
    static_assert(std::is_base_of_v<StateHook, T>);
    Add(name, []() -> std::unique_ptr<StateHook> { return std::make_unique<T>(); });
  }
  // Null if no hook has that name.
  static Factory Find(std::string_view name);

 private:
  static void Add(const std::string& name, Factory factory);
};

}  // namespace engine
