#pragma once
// The service container. The app-wide container lives for the run; each scene load
// builds a scene container whose parent is the app-wide one. Installers bind
// services into it, then every component of the scene is injected before it wakes:
// its declared dependencies (engine/core/Dependencies.h) filled, then InjectDependencies.
//
//   container.BindInterfacesAndSelfTo<UserDataService>();   // eager, owned, disposed with the container
//   container.BindInstance<Player>(player);                 // not owned
//   auto& service = container.Resolve<UserDataService>();
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/platform/Disposable.h"

namespace engine {

class Component;
class GameObject;

struct ResolveError : std::logic_error {
  using std::logic_error::logic_error;
};

class Container {
 public:
  explicit Container(Container* parent = nullptr) : parent_(parent) {}
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // Constructs T now and binds it under T and under each of Interfaces, plus
  // IDisposable when T is disposable (so Dispose reaches it). Resolving an interface
  // that several services implement is an error.
  template <class T, class... Interfaces, class... Args>
  T& BindInterfacesAndSelfTo(Args&&... args) {
    auto owned = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    owned_.push_back(owned);
    Add(typeid(T), raw, TypeName<T>(), true);
    (Add(typeid(Interfaces), static_cast<Interfaces*>(raw), TypeName<Interfaces>(), false), ...);
    if constexpr (std::is_base_of_v<IDisposable, T>) {
      Add(typeid(IDisposable), static_cast<IDisposable*>(raw), TypeName<IDisposable>(), false);
      disposables_.push_back(raw);
    }
    return *raw;
  }

  // Binds an object that someone else owns (a scene object, say).
  template <class T>
  void BindInstance(T& instance) {
    Add(typeid(T), &instance, TypeName<T>(), true);
  }

  template <class T>
  T* TryResolve() const {
    return static_cast<T*>(FindHereOrAbove(typeid(T), TypeName<T>()));
  }

  template <class T>
  T& Resolve() const {
    if (T* found = TryResolve<T>()) return *found;
    throw ResolveError("nothing is bound as " + TypeName<T>());
  }

  // Fills the component's declared dependencies, runs its after-injection hooks, then
  // calls its InjectDependencies. A ResolveError names the object and the component:
  // "object 'HUD/Money': Coin: nothing is bound as Wallet".
  void Inject(Component& component);
  // The same for every component of the tree (inactive ones too).
  void Inject(GameObject& root);

  // Disposes every disposable binding, the last bound first, each once.
  void Dispose();

  // Scene building: copies made through the container are collected here, not woken.
  void BeginStaging(std::vector<GameObject*>* roots) { staging_ = roots; }
  void EndStaging() { staging_ = nullptr; }
  std::vector<GameObject*>* staging() const { return staging_; }

 private:
  // A concrete type is bound once; an interface may stand for several services.
  void Add(std::type_index type, void* instance, const std::string& name, bool unique);
  void* Find(std::type_index type, const std::string& name) const;
  void* FindHereOrAbove(std::type_index type, const std::string& name) const;
  void FillDeclared(Component& component) const;

  Container* parent_;
  std::map<std::type_index, std::vector<void*>> bindings_;
  std::vector<std::shared_ptr<void>> owned_;
  std::vector<IDisposable*> disposables_;
  std::vector<GameObject*>* staging_ = nullptr;
  bool disposed_ = false;
};

}  // namespace engine
