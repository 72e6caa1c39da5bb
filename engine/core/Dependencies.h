#pragma once
// Dependencies declared like fields. A component class lists the services it needs once,
// by member, and the service container (engine/di) fills them before the component wakes:
//
//   template <class D> static void DeclareDependencies(D& d) {
//     d(&Player::userData_).Optional(&Player::clock_);
//     d.AfterInjection(&Player::LoadSavedNeeds);
//   }
//
// A member is a T* or a Ptr<T>, filled with what the container (or a parent of it) binds
// as T. A required one that nothing binds refuses the injection (ResolveError naming the
// object, the component and the missing type); an Optional one is left empty, for scenes
// without that service. The AfterInjection hooks run, in the order declared, once every
// member is filled: the work that needs them at once (reading the save, say).
//
// The table is built once per class, on first use, and stamped on every component the
// type registry or AddComponent<T> makes. A class that declares nothing has none.
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

class Component;

struct DependencySlot {
  std::type_index type;
  std::string typeName;
  bool optional = false;
  // Sets the member to what was found (nullptr for an optional one nothing binds).
  std::function<void(Component&, void*)> assign;
};

struct DependencyTable {
  std::vector<DependencySlot> slots;
  std::vector<std::function<void(Component&)>> afterInjection;
};

// The service type behind a dependency member: T for T* and for Ptr<T>.
template <class M>
struct DependencyService;
template <class T>
struct DependencyService<T*> {
  using type = T;
};
template <class T>
struct DependencyService<Ptr<T>> {
  using type = T;
};

// What DeclareDependencies receives.
template <class C>
class DependencyList {
 public:
  explicit DependencyList(DependencyTable& table) : table_(table) {}

  template <class M, class Owner>
  DependencyList& operator()(M Owner::*member) {
    return Add(member, false);
  }
  template <class M, class Owner>
  DependencyList& Optional(M Owner::*member) {
    return Add(member, true);
  }
  template <class Owner>
  DependencyList& AfterInjection(void (Owner::*hook)()) {
    static_assert(std::is_base_of_v<Owner, C>, "hook of an unrelated class");
    table_.afterInjection.push_back([hook](Component& target) { (static_cast<C&>(target).*hook)(); });
    return *this;
  }

 private:
  template <class M, class Owner>
  DependencyList& Add(M Owner::*member, bool optional) {
    static_assert(std::is_base_of_v<Owner, C>, "dependency of an unrelated class");
    using Service = typename DependencyService<M>::type;
    table_.slots.push_back({typeid(Service), TypeName<Service>(), optional, [member](Component& target, void* found) {
                              static_cast<C&>(target).*member = static_cast<Service*>(found);
                            }});
    return *this;
  }

  DependencyTable& table_;
};

template <class T>
concept DeclaresDependencies = requires(DependencyList<T>& d) { T::DeclareDependencies(d); };

template <class T>
const DependencyTable* DependencyTableOf() {
  if constexpr (DeclaresDependencies<T>) {
    static const DependencyTable table = [] {
      DependencyTable declared;
      DependencyList<T> list(declared);
      T::DeclareDependencies(list);
      return declared;
    }();
    return &table;
  } else {
    return nullptr;
  }
}

}  // namespace engine
