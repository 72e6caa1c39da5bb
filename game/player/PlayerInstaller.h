#pragma once
// Scene installer of the game scene: creates the player's cat from its template at the
// spawn point, through the container, and binds it so the camera (and anyone else) gets it,
// with the notices of what the cat is at (TargetNotices), which only a scene with a player has.
// A cat coming back from the scene returnFrom (the skin shop) starts at returnPoint
// instead (the shop's door); a new game and a reload start at the spawn point.
#include <string>

#include "engine/core/Transform.h"
#include "engine/di/Installer.h"
#include "engine/scene/Template.h"

class Player;

class PlayerInstaller : public engine::Installer {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("_spawnPoint", &PlayerInstaller::spawnPoint).Required("_player", &PlayerInstaller::player);
    f("_returnFrom", &PlayerInstaller::returnFrom)("_returnPoint", &PlayerInstaller::returnPoint);
  }

  engine::Ptr<engine::Transform> spawnPoint;
  std::string returnFrom;
  engine::Ptr<engine::Transform> returnPoint;
  engine::TemplateOf<Player> player;

  void InstallBindings(engine::Container& container) override;
};
