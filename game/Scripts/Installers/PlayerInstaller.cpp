/*
 * Spawns the player from its template and binds the copy's Player component in the container. The
 * scene fields are checked before anything is created, so bad data throws an error naming the
 * object and field and leaves no half-made player behind.
 */
#include "Scripts/Installers/PlayerInstaller.h"

#include "Scripts/Player.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/Template.h"

void PlayerInstaller::InstallBindings(engine::Container& container) {
  const std::string where = "object '" + gameObject().Path() + "': field 'PlayerInstaller.";
  if (!_spawnPoint) throw engine::SceneDataError(where + "_spawnPoint': no spawn point");
  if (!_player) throw engine::SceneDataError(where + "_player': no player template");
  // Checked on the template's root so that the copy's Player can be dereferenced below without a
  // test.
  if (!_player->root().GetComponent<Player>())
    throw engine::SceneDataError(where + "_player': template '" + _player->name() + "' has no Player");
  // The copy is injected while it is made, so the UserDataService that Player resolves must be
  // available by now.
  engine::GameObject* copy =
      engine::InstantiateInjected(container, *_player, _spawnPoint->position(), _spawnPoint->rotation());
  container.BindInstance<Player>(*copy->GetComponent<Player>());
}
