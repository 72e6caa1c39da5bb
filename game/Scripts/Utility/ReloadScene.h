#pragma once
#include "engine/core/Component.h"

// Restarts the active scene; bound to an interface button.
class ReloadScene : public engine::Component {
 public:
  void ReloadCurrentScene();
};
