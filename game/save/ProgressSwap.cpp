/*
 * Exchanges the saved progress between two scenes: the active scene is unloaded, the record
 * replaced, and a scene loaded again. An upload is decoded first and goes through the same
 * exchange only if it holds a record.
 */
#include "game/save/ProgressSwap.h"

#include <exception>
#include <string>

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Quoted.h"
#include "engine/scene/SceneManager.h"
#include "game/save/UserDataService.h"

bool SwapProgress(engine::Application& app, const std::function<bool(UserDataService&)>& replace) {
  engine::SceneManager& scenes = app.scenes();
  // Copied before the unload, because this name is needed afterwards to go back if the replacement
  // fails.
  const std::string current = scenes.activeSceneName();
  scenes.UnloadActiveScene();
  const bool replaced = replace(app.appContainer().Resolve<UserDataService>());
  // On success play restarts from the first scene in the build list.
  scenes.LoadSceneNow(replaced ? scenes.buildList().front() : current);
  return replaced;
}

UploadOutcome TakeOverUpload(engine::Application& app, std::span<const unsigned char> bytes,
                             const std::string& fileName) {
  const std::string name = engine::Quoted(fileName);
  UserData record;
  try {
    record = UserDataService::ReadSaveFile(bytes);
  } catch (const std::exception& notASave) {
    engine::Log::Warning("upload " + name + " refused: " + notASave.what());
    return {false, name + " is not a Town Cat save file (" + notASave.what() + "). Nothing was changed."};
  }
  // The lambda may hold record by reference because SwapProgress calls it before returning.
  if (!SwapProgress(app, [&record](UserDataService& progress) { return progress.TakeOver(record); }))
    return {false, name + " was not loaded: the progress so far could not be kept aside. Nothing was changed."};
  engine::Log::Info("playing on from the uploaded save file " + name);
  app.ClosePauseMenu();
  return {true, "Playing on from " + name + "."};
}
