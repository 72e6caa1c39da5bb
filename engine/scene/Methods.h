#pragma once
// Public operations a component offers to scene data (a button's onClick names them).
// A component class declares them once, next to its fields:
//
//   template <class M> static void DeclareMethods(M& m) {
//     m("GetReward", &UIManager::GetReward)("Close", &UIManager::Close);
//   }
//
// Only operations without parameters; a returned value is dropped.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

struct MethodDesc {
  std::string name;
  std::function<void(Component&)> invoke;
};

// What DeclareMethods receives.
template <class C>
class MethodList {
 public:
  explicit MethodList(std::vector<MethodDesc>& out) : out_(out) {}
  template <class R, class Owner>
  MethodList& operator()(const char* name, R (Owner::*method)()) {
    static_assert(std::is_base_of_v<Owner, C>, "method of an unrelated class");
    out_.push_back({name, [method](Component& target) { (static_cast<C&>(target).*method)(); }});
    return *this;
  }

 private:
  std::vector<MethodDesc>& out_;
};

}  // namespace engine
