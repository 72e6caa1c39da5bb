#pragma once
// Scene installer of the game scene: creates the player's cat from its template at the
// spawn point, through the container, and binds it so the camera (and anyone else) gets it.
#include "engine/core/Transform.h"
#include "engine/di/Installer.h"
#include "engine/scene/Template.h"

class PlayerInstaller : public engine::Installer {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("_spawnPoint", &PlayerInstaller::_spawnPoint)("_player", &PlayerInstaller::_player);
  }

  engine::Ptr<engine::Transform> _spawnPoint;
  const engine::Template* _player = nullptr;

  void InstallBindings(engine::Container& container) override;
};
