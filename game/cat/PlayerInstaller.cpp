/*
 * Creates the player's cat from its template at the spawn point, or at the return point when the
 * previous scene is the named one, and binds its Player in the container.
 */
#include "game/cat/PlayerInstaller.h"

#include "game/cat/Player.h"
#include "game/creatures/TargetNotices.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

void PlayerInstaller::InstallBindings(engine::Container& container) {
  // Checked on every load, not only on a return, because the choice of start below dereferences
  // the return point without a test.
  if (!_returnFrom.empty() && !_returnPoint)
    throw engine::ObjectDataError(gameObject(), "field 'PlayerInstaller._returnPoint': no point to come back to from '" +
                                                    _returnFrom + "'");
  const engine::SceneManager* scenes = engine::SceneManager::Current();
  // With no scene manager the cat starts at the spawn point.
  const bool returning = !_returnFrom.empty() && scenes && scenes->previousSceneName() == _returnFrom;
  const engine::Transform& start = returning ? *_returnPoint : *_spawnPoint;
  // Before the cat is made: its aim tells them too.
  container.BindInterfacesAndSelfTo<TargetNotices>();
  engine::GameObject* copy = engine::InstantiateInjected(container, *_player, start.position(), start.rotation());
  container.BindInstance<Player>(*copy->GetComponent<Player>());
}
