#pragma once
// Gives the saved-progress service its once-a-frame chance to save: what a component
// asked to keep, and the whole record after every stretch of play. Lives on the
// app-wide context object, so it runs in every scene.
#include "engine/core/Component.h"

class UserDataService;

class AutoSave : public engine::Component {
 public:
  static void DeclareDependencies(engine::DependencyList& d);
  void LateUpdate() override;

 private:
  UserDataService* userData_ = nullptr;
};
