#pragma once
// What an interface control does when used: public operations of components named in
// scene data, then listeners added by code.
//
//   "onClick": {"target": "HUD/Manager", "component": "UIManager", "method": "GetReward"}
//   "onClick": [{...}, {...}]          several, called in order
//
// The target is an object path in the same file. A target, component or operation that
// does not exist is refused as bad scene data when the file is built.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"

namespace engine {

class UiAction {
 public:
  struct Call {
    Ptr<Component> target;
    const MethodDesc* method = nullptr;
  };

  // Binds a public operation of a registered component; throws std::invalid_argument if
  // the component's type is not registered or has no such operation.
  void Bind(Component& target, std::string_view method);
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

  // Calls whose target has been destroyed are skipped.
  void Invoke() const;

  const std::vector<Call>& calls() const { return calls_; }

 private:
  friend struct FieldTraits<UiAction>;
  std::vector<Call> calls_;
  std::vector<std::function<void()>> listeners_;
};

template <>
struct FieldTraits<UiAction> {
  static void Load(const Json& v, UiAction& out, LoadContext& ctx);
  // A copy of a template calls the copies of the template's components; listeners stay behind.
  static void Copy(const UiAction& from, UiAction& to, const CloneMap& map);
};

}  // namespace engine
