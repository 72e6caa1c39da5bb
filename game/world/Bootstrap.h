#pragma once
#include "engine/core/Component.h"
#include "engine/scene/SceneNames.h"

class UserDataService;

// Start-up: loads the saved progress, then the scene named in sceneToLoad (or the one
// the run was asked to start in).
class Bootstrap : public engine::Component {
 public:
  static void DeclareDependencies(engine::DependencyList& d);
  void Start() override;

  template <class F>
  static void DeclareFields(F& f) {
    f("_sceneToLoad", &Bootstrap::sceneToLoad);
  }

 private:
  engine::SceneName sceneToLoad;
  UserDataService* userData_ = nullptr;
};
