#pragma once
// Injects a component as a scene load would, from a container that binds just the given
// services (each as its own type; a null pointer is left unbound, as a scene without that
// service). The services must outlive the component; the container does not.
//
//   testsupport::InjectWith(*hud, questList, &wallet, playersCat);
#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace testsupport {

template <class T>
void BindIfSet(engine::Container& container, T* service) {
  if (service) container.BindInstance(*service);
}

template <class T>
void BindIfSet(engine::Container& container, T& service) {
  container.BindInstance(service);
}

template <class... Services>
void InjectWith(engine::Component& component, Services&&... services) {
  engine::Container container;
  (BindIfSet(container, services), ...);
  container.Inject(component);
}

}  // namespace testsupport
