/*
 * Keeps services as untyped pointers filed by type, with ownership and disposal tracked in
 * separate lists. Binding appends to a type's list, and a lookup here sees this container alone;
 * the resolving templates walk on to the parents.
 */
#include "engine/di/Container.h"

#include "engine/core/GameObject.h"

namespace engine {

Container::~Container() {
  // Owned services go in reverse order of binding.
  while (!owned_.empty()) owned_.pop_back();
}

void Container::Add(std::type_index type, void* instance, const std::string& name, bool unique) {
  auto& bound = bindings_[type];
  if (unique && !bound.empty()) throw ResolveError(name + " is bound twice");
  bound.push_back(instance);
}

void* Container::Find(std::type_index type, const std::string& name) const {
  auto it = bindings_.find(type);
  if (it == bindings_.end() || it->second.empty()) return nullptr;
  if (it->second.size() > 1) throw ResolveError("several services are bound as " + name);
  return it->second.front();
}

void Container::Inject(GameObject& root) {
  for (Component* c : root.GetComponentsInChildren<Component>(true)) c->InjectDependencies(*this);
}

void Container::Dispose() {
  if (disposed_) return;
  // Set before the loop, so a service that calls back into Dispose does not start a second pass.
  disposed_ = true;
  for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) (*it)->Dispose();
}

}  // namespace engine
