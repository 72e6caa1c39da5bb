#include "engine/ui/UiAction.h"

#include <stdexcept>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

Component* FindOfType(const GameObject& object, const ComponentType& type) {
  for (const auto& c : object.components()) {
    const Component& component = *c;
    // Either the registered type pointer or the exact C++ class is enough; a derived class does
    // not pass the typeid test. If the object has several matches, the first in its list wins.
    if (component.type() == &type || std::type_index(typeid(component)) == type.id) return c.get();
  }
  return nullptr;
}

}  // namespace

void UiAction::Bind(Component& target, std::string_view method) {
  const ComponentType* type = target.type() ? target.type() : TypeRegistry::Instance().Find(typeid(target));
  if (!type) throw std::invalid_argument("UiAction: the target's component type is not registered");
  const MethodDesc* desc = type->FindMethod(method);
  if (!desc)
    throw std::invalid_argument("UiAction: " + type->name + " has no public operation '" + std::string(method) + "'");
  calls_.push_back({&target, desc});
}

void UiAction::Invoke() const {
  // A call may change this action (a listener removing itself): walk copies.
  const std::vector<Call> calls = calls_;
  const std::vector<std::function<void()>> listeners = listeners_;
  for (const Call& call : calls)
    if (Component* target = call.target.get()) call.method->invoke(*target);
  for (const auto& listener : listeners) listener();
}

void FieldTraits<UiAction>::Load(const Json& v, UiAction& out, LoadContext& ctx) {
  // Clearing first means a null value leaves no calls; listeners_ is untouched.
  out.calls_.clear();
  if (ctx.IsNull(v)) return;
  const auto loadOne = [&](const Json& binding) {
    if (!binding.is_object()) ctx.Fail("expected {\"target\": ..., \"component\": ..., \"method\": ...}");
    for (auto it = binding.begin(); it != binding.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "method")
        ctx.Fail("unknown key '" + it.key() + "' in a binding");
    for (const char* key : {"target", "component", "method"})
      if (!binding.contains(key)) ctx.Fail(std::string("a binding needs \"") + key + "\"");
    const std::string target = ctx.ReadString(binding.at("target"));
    const std::string typeName = ctx.ReadString(binding.at("component"));
    const std::string method = ctx.ReadString(binding.at("method"));
    const ComponentType* type = TypeRegistry::Instance().Find(typeName);
    if (!type) ctx.Fail("unknown component type '" + typeName + "'");
    const MethodDesc* desc = type->FindMethod(method);
    if (!desc) ctx.Fail(typeName + " has no public operation '" + method + "'");
    // The callback keeps an index rather than a reference, because later bindings grow calls_ and
    // may move its elements. It also holds out by reference, so the action must stay in place
    // until the callback has run.
    const std::size_t slot = out.calls_.size();
    out.calls_.push_back({nullptr, desc});
    ctx.ReadObjectRef(Json{{"ref", target}}, [&out, &ctx, type, slot](GameObject* object) {
      Component* found = FindOfType(*object, *type);
      if (!found) ctx.Fail("object '" + object->Path() + "' has no " + type->name);
      out.calls_[slot].target = found;
    });
  };
  if (v.is_array()) {
    for (std::size_t i = 0; i < ctx.ArraySize(v); ++i) loadOne(ctx.ArrayElement(v, i));
  } else {
    loadOne(v);
  }
}

void FieldTraits<UiAction>::Copy(const UiAction& from, UiAction& to, const CloneMap& map) {
  to.calls_.clear();
  for (const UiAction::Call& call : from.calls_) to.calls_.push_back({map.Map(call.target.get()), call.method});
}

}  // namespace engine
