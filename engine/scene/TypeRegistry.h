/*
 * Describes component types at run time: how to create one, and which fields and methods it
 * offers. Register fills a ComponentType from T's optional static DeclareFields and DeclareMethods
 * and passes it to Add. CloneTree later uses a component's type() to create its copy and to copy
 * its fields.
 */
#pragma once
// Component types by name, so that scene files can name them, with their serialised
// fields and the public operations scene data may call (Methods.h). The engine registers
// its own types; the game registers its components.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"

namespace engine {

struct ComponentType {
  std::string name;
  // type_index has no default constructor, so typeid(void) fills the place until Register sets the
  // real type.
  std::type_index id = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<std::unique_ptr<FieldDesc>> fields;
  std::vector<MethodDesc> methods;

  const FieldDesc* FindField(std::string_view fieldName) const;
  const MethodDesc* FindMethod(std::string_view methodName) const;
  // Links a new component to its type, frame hooks and dependency table. CloneTree refuses a
  // component whose type() is null.
  static void Stamp(Component& component, const ComponentType* type, std::uint8_t hooks,
                    const DependencyTable* dependencies) {
    component.type_ = type;
    component.hooks_ = hooks;
    component.dependencies_ = dependencies;
  }
};

// A T without DeclareFields can still be registered; its field list just stays empty.
template <class T>
concept DeclaresFields = requires(FieldList<T>& f) {
  T::DeclareFields(f);
};
template <class T>
concept DeclaresMethods = requires(MethodList<T>& m) {
  T::DeclareMethods(m);
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  template <class T>
  ComponentType& Register(std::string name) {
    auto type = std::make_unique<ComponentType>();
    ComponentType* raw = type.get();
    raw->name = std::move(name);
    raw->id = typeid(T);
    // Capturing raw works because the ComponentType keeps its address while the registry owns it;
    // if Add discards it as a duplicate, this function goes with it.
    raw->create = [raw]() -> std::unique_ptr<Component> {
      auto component = std::make_unique<T>();
      ComponentType::Stamp(*component, raw, FrameHooksOf<T>(), DependencyTableOf<T>());
      return component;
    };
    if constexpr (DeclaresFields<T>) {
      FieldList<T> list(raw->fields);
      T::DeclareFields(list);
    }
    if constexpr (DeclaresMethods<T>) {
      MethodList<T> list(raw->methods);
      T::DeclareMethods(list);
    }
    return Add(std::move(type));
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index id) const;

 private:
  ComponentType& Add(std::unique_ptr<ComponentType> type);
  // std::less<> lets Find look up a string_view without building a std::string.
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byId_;
};

}  // namespace engine
