/*
 * Stores bindings as untyped pointers in lists keyed by type, and answers a lookup by walking from
 * one container up through its parents. Injection builds on that lookup: a component's declared
 * slots are filled first, then the table's hooks run, then its own InjectDependencies, so each
 * step can use what the earlier ones set. A resolve error starts as a bare reason and gains the
 * object and component names on its way out of Inject.
 */
#include "engine/di/Container.h"

#include <string_view>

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
  // This throw also ends the walk in FindHereOrAbove, so two bindings here are an error even if a
  // parent has exactly one.
  if (it->second.size() > 1) throw ResolveError("several services are bound as " + name);
  return it->second.front();
}

void* Container::FindHereOrAbove(std::type_index type, const std::string& name) const {
  // The nearest container wins: a scene's binding hides the app-wide one of the same type.
  for (const Container* c = this; c; c = c->parent_)
    if (void* found = c->Find(type, name)) return found;
  return nullptr;
}

void Container::FillDeclared(Component& component) const {
  const DependencyTable* table = component.dependencies();
  if (!table) return;
  for (const DependencySlot& slot : table->slots) {
    void* found = FindHereOrAbove(slot.type, slot.typeName);
    if (!found && !slot.optional) throw ResolveError("nothing is bound as " + slot.typeName);
    // An optional slot with no binding is assigned null here, not skipped.
    slot.assign(component, found);
  }
  for (const auto& hook : table->afterInjection) hook(component);
}

void Container::Inject(Component& component) {
  try {
    FillDeclared(component);
    component.InjectDependencies(*this);
  } catch (const ResolveError& e) {
    // A copy made through the container while injecting has named its own object.
    if (std::string_view(e.what()).starts_with("object '")) throw;
    throw ResolveError("object '" + component.gameObject().Path() + "': " + DemangledName(typeid(component)) + ": " +
                       e.what());
  }
}

void Container::Inject(GameObject& root) {
  for (Component* c : root.GetComponentsInChildren<Component>(true)) Inject(*c);
}

void Container::Dispose() {
  if (disposed_) return;
  // Set before the loop, so a service that calls Dispose again from its own Dispose returns at
  // once.
  disposed_ = true;
  for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) (*it)->Dispose();
}

}  // namespace engine
