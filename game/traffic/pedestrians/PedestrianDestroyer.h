#pragma once
// Replaces its pedestrian once the player is farther than distanceToRespawn from it
// (measured horizontally, checked once a second): the scene's PedestrianSpawner makes a new
// one near the player and this one is destroyed a physics step later. Quest pedestrians
// stay, and so does everyone in a scene without a spawner.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

class PedestrianNavigator;
class PedestrianSpawner;

class PedestrianDestroyer : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("distanceToRespawn", &PedestrianDestroyer::distanceToRespawn);
  }

  static constexpr float kCheckInterval = 1;

  engine::Ptr<PedestrianNavigator> nav;
  float distanceToRespawn = 50;

  // Whether the player is too far away horizontally (height ignored).
  bool IsFarFromPlayer() const;
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;

 private:
  engine::Task ReplaceWhenFar();

  PedestrianSpawner* spawner_ = nullptr;
};
