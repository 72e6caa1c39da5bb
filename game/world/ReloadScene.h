#pragma once
#include "engine/core/Component.h"

// Restarts the active scene; bound to an interface button.
class ReloadScene : public engine::Component {
 public:
  template <class M>
  static void DeclareMethods(M& m) {
    m("ReloadCurrentScene", &ReloadScene::ReloadCurrentScene);
  }

  void ReloadCurrentScene();
};
