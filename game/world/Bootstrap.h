#pragma once
#include "engine/core/Component.h"
#include "engine/scene/SceneNames.h"

class UserDataService;

// Start-up: loads the saved progress, then the scene named in _sceneToLoad (or the one
// the run was asked to start in).
class Bootstrap : public engine::Component {
 public:
  void Construct(UserDataService& userData) { _userData = &userData; }
  void InjectDependencies(engine::Container& container) override;
  void Start() override;

  template <class F>
  static void DeclareFields(F& f) {
    f("_sceneToLoad", &Bootstrap::_sceneToLoad);
  }

 private:
  engine::SceneName _sceneToLoad;
  UserDataService* _userData = nullptr;
};
