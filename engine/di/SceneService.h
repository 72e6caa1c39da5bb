#pragma once
// A scene object that the scene's other components reach through the container: the
// scene's one clock, quest list or spawner. When a scene loads, every SceneService in it
// (inactive ones too) is bound as its own type before the scene's installers run, so a
// copy an installer makes through the container resolves it as well. Two of one type in a
// scene refuse the load (ResolveError, named with the file).
//
//   class QuestManager : public engine::SceneService<QuestManager> { ... };
//   template <class D> static void DeclareDependencies(D& d) { d.Optional(&QuestNavigator::quests_); }
//
// Not owned by the container; it goes with its scene. Outside a scene load (a test's own
// world) nothing binds it: bind it with BindInstance.
#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace engine {

class BoundInScene : public Component {
 public:
  virtual void BindIn(Container& container) = 0;
};

template <class T>
class SceneService : public BoundInScene {
 public:
  void BindIn(Container& container) final { container.BindInstance<T>(static_cast<T&>(*this)); }
};

}  // namespace engine
