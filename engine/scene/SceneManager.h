#pragma once
// Scene flow: loading a scene by name or build index replaces the current one at the
// end of the frame. Objects marked to survive loads stay. Each load builds a scene
// container (parent: the app-wide one), runs the scene's installers, injects every
// component of the scene, and only then wakes the scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Assets;
class Component;
class Container;
class World;

// Runs inject (an installer's bindings or a component's injection) for a component of
// the given scene or template file; a service nobody binds is bad scene data there.
void InjectOrFail(const std::string& file, Component& component, const std::function<void()>& inject);

class SceneManager {
 public:
  SceneManager(World& world, Assets& assets, Container& appContainer, std::vector<std::string> buildList);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager* Current();

  // Raised with the scene's name once its objects are in the world and injected, just
  // before they wake (the navigation mesh is built here).
  static inline Event<const std::string&> onSceneBuilt;

  // Deferred to the end of the current frame; the last request of a frame wins.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Now: at start-up, in tests, and at the end of a frame.
  void LoadSceneNow(const std::string& name);
  // Disables and destroys the active scene's objects and disposes its container.
  void UnloadActiveScene();

  const std::string& activeSceneName() const { return activeName_; }
  // The scene the run was asked to start in; empty when none was. The start-up scene
  // still runs first (it loads the saved progress) and goes on to this one.
  const std::string& startScene() const { return startScene_; }
  void SetStartScene(std::string name) { startScene_ = std::move(name); }
  // The scene that was active before the active one was loaded ("" for the first scene):
  // where the player came from, for scenes that place the player by it.
  const std::string& previousSceneName() const { return previousName_; }
  int activeSceneBuildIndex() const;
  int BuildIndexOf(const std::string& name) const;
  const std::vector<std::string>& buildList() const { return buildList_; }
  std::string ScenePath(const std::string& name) const;

 private:
  World& world_;
  Assets& assets_;
  Container& appContainer_;
  std::vector<std::string> buildList_;
  std::unique_ptr<Container> sceneContainer_;
  std::string activeName_;
  std::string previousName_;
  std::string requested_;
  std::string startScene_;
  SceneManager* previous_ = nullptr;
};

}  // namespace engine
