#pragma once
// An object in the world: name, tag, layer, active flag, a Transform and an ordered
// list of components. Objects are created by the World (or by the scene and template
// loaders) and destroyed at the end of the frame in which Destroy was called.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class World;
struct DependencyTable;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string objectName);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() const { return *transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // The world this object lives in; null for template prototypes and objects still being built.
  World* world() const { return world_; }
  bool IsDestroyQueued() const { return destroyQueued_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  Component* AddComponent(std::unique_ptr<Component> component);
  // Takes a component off an object that the loaders are still building (not yet in a
  // world, so nothing has run on it); logic_error otherwise, or for the Transform.
  void RemoveComponentWhileBuilding(Component& component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  std::string Path() const;  // "Root/Child/This"
  // The scene or template file the loaders built this object from (copies of a template
  // keep the template's); empty for objects made in code. Errors found after loading name it.
  const std::string& sourceFile() const;
  void SetSourceFile(std::shared_ptr<const std::string> file) { sourceFile_ = std::move(file); }
  void SetSourceFileAs(const GameObject& original) { sourceFile_ = original.sourceFile_; }
  GameObject* ParentObject() const;

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  friend class ObjectBuilder;

  void CollectInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;
  void PrepareComponent(Component& component, std::uint8_t hooks, const DependencyTable* dependencies);
  // Runs OnEnable/OnDisable (and first Awake) where activeInHierarchy changed from wasActive.
  void OnHierarchyActivityMayHaveChanged(bool wasActive);
  void Activate();    // this subtree became active in the hierarchy
  void Deactivate();  // this subtree became inactive in the hierarchy

  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const std::string> sourceFile_;  // shared by every object of the file
  Transform* transform_ = nullptr;
  World* world_ = nullptr;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  bool live_ = false;        // in the world and woken: lifecycle methods run
  bool persistent_ = false;  // survives scene loads
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  PrepareComponent(*raw, FrameHooksOf<T>(), DependencyTableOf<T>());
  AddComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  CollectInChildren(includeInactive, [&](Component* c) {
    found = dynamic_cast<T*>(c);
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(includeInactive, [&](Component* c) {
    if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    return true;
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->ParentObject())
    if (auto* found = o->GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace engine
