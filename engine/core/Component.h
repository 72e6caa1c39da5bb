#pragma once
// Base of every component. The world calls the lifecycle methods in this order:
// Awake (once, when the object is first active), OnEnable (each time it becomes
// enabled and active), Start (once, before its first FixedUpdate or Update),
// FixedUpdate / Update / LateUpdate, OnDisable, OnDestroy.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Dependencies.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Container;
struct ComponentType;

// Which per-frame methods and physics notices a component class overrides; the world and
// the physics only call those.
enum FrameHooks : std::uint8_t {
  kHookUpdate = 1,
  kHookFixedUpdate = 2,
  kHookLateUpdate = 4,
  kHookTriggerEnter = 8,
  kHookTriggerStay = 16,
  kHookTriggerExit = 32,
  kHookCollisionEnter = 64,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const ComponentType* type() const { return type_; }
  // What its class declares with DeclareDependencies (Dependencies.h); null when nothing.
  const DependencyTable* dependencies() const { return dependencies_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Whether its class overrides the method behind the hook.
  bool Overrides(FrameHooks hook) const { return (hooks_ & hook) != 0; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  bool CompareTag(const std::string& tag) const;

  // Frame tasks. Deactivating or destroying the object ends them; disabling this component does not.
  Coroutine StartCoroutine(Task task);
  void StopCoroutine(const Coroutine& task);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Injection hook: the service container calls it once before Awake, after filling the
  // declared dependencies. For a component that needs the container itself (to make
  // copies through it); plain services are declared with DeclareDependencies.
  virtual void InjectDependencies(Container&) {}

 private:
  friend class GameObject;
  friend class World;
  friend struct ComponentType;

  // OnEnable, with Start queued for the next frame.
  void EnableInWorld();
  // OnDisable, if OnEnable ran.
  void DisableInWorld();

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  const DependencyTable* dependencies_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledInWorld_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  std::uint8_t hooks_ = 0;
  std::vector<std::shared_ptr<TaskControl>> tasks_;
};

template <class T>
constexpr std::uint8_t FrameHooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  using Notice = void (Component::*)(Collider&);
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), Notice>) hooks |= kHookTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), Notice>) hooks |= kHookTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), Notice>) hooks |= kHookTriggerExit;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>)
    hooks |= kHookCollisionEnter;
  return hooks;
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
}  // namespace engine
