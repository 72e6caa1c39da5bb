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
// type registry or AddComponent<T> makes. A class that declares nothing has none; a class
// derived from one that declares gets its base's, or calls it first from its own.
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

// What DeclareDependencies receives. Members and hooks are named through the class that
// has them, so a class may declare in its .cpp, where the services' types are complete:
//   static void DeclareDependencies(engine::DependencyList& d);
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
    table_.afterInjection.push_back([hook](Component& target) { (static_cast<Owner&>(target).*hook)(); });
    return *this;
  }

 private:
  template <class M, class Owner>
  DependencyList& Add(M Owner::*member, bool optional) {
    using Service = typename DependencyService<M>::type;
    table_.slots.push_back({typeid(Service), TypeName<Service>(), optional, [member](Component& target, void* found) {
                              static_cast<Owner&>(target).*member = static_cast<Service*>(found);
                            }});
    return *this;
  }

  DependencyTable& table_;
};

template <class T>
concept DeclaresDependencies = requires(DependencyList& d) {
  T::DeclareDependencies(d);
};

template <class T>
const DependencyTable* DependencyTableOf() {
  if constexpr (DeclaresDependencies<T>) {
    static const DependencyTable table = [] {
      DependencyTable declared;
      DependencyList list(declared);
      T::DeclareDependencies(list);
      return declared;
    }();
    return &table;
  } else {
    return nullptr;
  }
}

}  // namespace engine
