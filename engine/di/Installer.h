#pragma once
// A component that registers bindings when its container is built: on the app-wide
// context object for the app-wide container, in a scene for that scene's container.
#include "engine/core/Component.h"

namespace engine {

class Container;

class Installer : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
