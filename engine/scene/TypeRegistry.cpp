/*
 * Stores the registered component types and finds them by name or by C++ type. byName_ owns the
 * types; byId_ holds plain pointers to them.
 */
#include "engine/scene/TypeRegistry.h"

#include <stdexcept>

namespace engine {

const FieldDesc* ComponentType::FindField(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f->name == fieldName) return f.get();
  return nullptr;
}

const MethodDesc* ComponentType::FindMethod(std::string_view methodName) const {
  for (const auto& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

// Created on first use, so types can be registered during static initialisation in whatever order
// that runs.
TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

ComponentType& TypeRegistry::Add(std::unique_ptr<ComponentType> type) {
  ComponentType& added = *type;
  if (auto existing = byName_.find(added.name); existing != byName_.end()) {
    // One name for two C++ types is an error; the same pair again returns the first registration
    // and discards the new one.
    if (existing->second->id != added.id) throw std::logic_error("two component types registered as " + added.name);
    return *existing->second;  // registering the same type again is harmless
  }
  // The pointer outlasts the move below, which transfers ownership without moving the type itself.
  byId_[added.id] = &added;
  byName_.emplace(added.name, std::move(type));
  return added;
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::Find(std::type_index id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

}  // namespace engine
