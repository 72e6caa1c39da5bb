/*
 * Picks the cat's starting place, then binds the notices, creates the cat with its dependencies
 * injected, and binds its Player last, since that binding needs the finished copy.
 */
#include "game/player/PlayerInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/player/Player.h"
#include "game/targets/TargetNotices.h"

void PlayerInstaller::InstallBindings(engine::Container& container) {
  // Checked on every install, not just on a return, so bad scene data shows at once and
  // returnPoint is set whenever it is dereferenced below.
  if (!returnFrom.empty() && !returnPoint)
    throw engine::ObjectDataError(
        gameObject(), "field 'PlayerInstaller._returnPoint': no point to come back to from '" + returnFrom + "'");
  const engine::SceneManager* scenes = engine::SceneManager::Current();
  const bool returning = !returnFrom.empty() && scenes && scenes->previousSceneName() == returnFrom;
  const engine::Transform& start = returning ? *returnPoint : *spawnPoint;
  // Before the cat is made: its aim tells them too.
  container.BindInterfacesAndSelfTo<TargetNotices>();
  engine::GameObject* copy = engine::InstantiateInjected(container, *player, start.position(), start.rotation());
  container.BindInstance<Player>(*copy->GetComponent<Player>());
}
