#pragma once
// The running world: owns every live object, runs the frame loop, the frame tasks
// and the deferred destruction. One world is current at a time (World::Current()).
//
// One frame (Step):
//  1. Start for components that have not started;
//  2. zero or more fixed steps: FixedUpdate, tasks waiting for the physics step,
//     then the Physics phase (simulation and its notices);
//  3. the Input phase;
//  4. Update, tasks waiting for the next frame / seconds / a condition, then the
//     Animation and Tweens phases, LateUpdate, the Camera phase;
//  5. the Visibility and Render phases, end-of-frame tasks;
//  6. destruction of objects marked this frame, then the deferred actions (scene loads).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Container;

enum class Phase { Physics, Input, Animation, Tweens, Camera, Visibility, Render, Count };

// A per-world engine service (physics, navigation, audio, ...), created on first use by
// World::Get<T>() with the world as its only argument, and destroyed after the world's objects.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // A new, active, empty object (at the root unless a parent is given); wakes at once.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Takes objects built outside the world (scene and template loaders); roots first, in order.
  // They are woken by Wake (or at once if wakeNow).
  void Adopt(std::vector<std::unique_ptr<GameObject>> objects, bool wakeNow);
  // Runs Awake/OnEnable on adopted roots that are active (used after injection).
  void Wake(const std::vector<GameObject*>& roots);

  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component);
  void DestroyImmediateAll(bool keepPersistent);  // scene unload and shutdown
  void DontDestroyOnLoad(GameObject* object);

  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Advances one frame by dt seconds of real time (scaled by Time's timeScale).
  void Step(float dt);
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  TaskScheduler& tasks() { return tasks_; }

  template <class T>
  T& Get() {
    static_assert(std::is_base_of_v<Subsystem, T>);
    auto& slot = subsystems_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>(*this);
    return static_cast<T&>(*slot);
  }
  template <class T>
  T* Find() const {
    auto it = subsystems_.find(std::type_index(typeid(T)));
    return it == subsystems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // The subsystems made so far that are also an I (an interface one module offers another
  // without either naming the other), in the order of their types' names.
  template <class I>
  std::vector<I*> SubsystemsOf() const {
    std::vector<I*> found;
    for (const auto& entry : subsystems_)
      if (auto* i = dynamic_cast<I*>(entry.second.get())) found.push_back(i);
    return found;
  }

  using PhaseHandler = std::function<void()>;
  int AddPhaseHandler(Phase phase, PhaseHandler handler);
  void RemovePhaseHandler(int id);
  // Runs fn after this frame's destruction (scene loads go here).
  void RunAtEndOfFrame(std::function<void()> fn);

  // The container of the scene now loaded (the scene manager sets it), or null. Copies made
  // with Instantiate while a scene runs get their services from it, as the scene's own did.
  void SetSceneContainer(Container* container) { sceneContainer_ = container; }
  Container* sceneContainer() const { return sceneContainer_; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(GameObject& object);
  void ComponentAdded(Component& component);
  void QueueStart(Component& component);
  void RunStarts();
  void RunFixedStep();
  template <class Fn>
  void ForEachWithHook(std::uint8_t hook, Fn&& fn);
  void RunPhase(Phase phase);
  void DestroyQueued();
  void DestroyNow(GameObject& object);
  void CollectGarbage();

  Clock clock_;
  TaskScheduler tasks_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> startQueue_;
  std::array<std::vector<Component*>, 3> hooked_;  // Update, FixedUpdate, LateUpdate
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct DelayedDestroy {
    Ptr<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  struct PhaseEntry {
    int id;
    PhaseHandler handler;
  };
  std::array<std::vector<PhaseEntry>, static_cast<std::size_t>(Phase::Count)> phases_;
  int nextPhaseId_ = 1;
  std::vector<std::function<void()>> endOfFrame_;
  bool garbage_ = false;
  World* previous_ = nullptr;
  Container* sceneContainer_ = nullptr;
  std::map<std::type_index, std::unique_ptr<Subsystem>> subsystems_;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->IsDestroyQueued() || (!includeInactive && !o->activeInHierarchy())) continue;
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& o : objects_) {
    if (o->IsDestroyQueued() || (!includeInactive && !o->activeInHierarchy())) continue;
    for (T* c : o->GetComponents<T>()) found.push_back(c);
  }
  return found;
}

}  // namespace engine
