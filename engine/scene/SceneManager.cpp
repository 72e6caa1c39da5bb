/*
 * Replaces the active scene with another and wires up the new one before it wakes. LoadScene only
 * notes a name and queues one callback for the end of the frame. LoadSceneNow does the work in a
 * fixed order: read the file, unload the old scene, bind the scene's services, run installers,
 * inject components, raise onSceneBuilt, wake. ResolveErrors met on the way become SceneDataErrors
 * that name the scene file.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/di/SceneService.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/SceneNames.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {
SceneManager* g_current = nullptr;
}

// Turns a ResolveError thrown by inject into a SceneDataError with the file in front, adding the
// object and component only when the message does not already open with them.
void InjectOrFail(const std::string& file, Component& component, const std::function<void()>& inject) {
  try {
    inject();
  } catch (const ResolveError& e) {
    // The container's injection names the object and component itself; an installer's does not.
    const ComponentType* type = component.type();
    const std::string where =
        std::string_view(e.what()).starts_with("object '")
            ? std::string()
            : "object '" + component.gameObject().Path() + "': " + (type ? type->name + ": " : std::string());
    throw SceneDataError(file + ": " + where + e.what() + " (no installer of the project or the scene binds it)");
  } catch (const SceneDataError& e) {
    // An installer's own complaint names its object and field; the file is ours to add.
    if (std::string_view(e.what()).starts_with("object '")) throw SceneDataError(file + ": " + e.what());
    // Passed on unchanged, so a message that already opens with its file does not get a second
    // one.
    throw;
  }
}

namespace {
void BindOrFail(const std::string& file, BoundInScene& service, Container& container) {
  try {
    service.BindIn(container);
  } catch (const ResolveError& e) {
    throw SceneDataError(file + ": object '" + service.gameObject().Path() + "': " + e.what() +
                         ": a scene holds one of its kind");
  }
}
}  // namespace

SceneManager::SceneManager(World& world, Assets& assets, Container& appContainer, std::vector<std::string> buildList)
    : world_(world),
      assets_(assets),
      appContainer_(appContainer),
      buildList_(std::move(buildList)),
      previous_(g_current) {
  // The newest manager is the current one; the destructor hands back to the one before it, but
  // only if no newer manager has taken over since.
  g_current = this;
}

SceneManager::~SceneManager() {
  UnloadActiveScene();
  if (g_current == this) g_current = previous_;
}

SceneManager* SceneManager::Current() { return g_current; }

std::string SceneManager::ScenePath(const std::string& name) const {
  return assets_.PathOf("scenes/" + name + ".scene.json");
}

int SceneManager::BuildIndexOf(const std::string& name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

int SceneManager::activeSceneBuildIndex() const { return BuildIndexOf(activeName_); }

void SceneManager::LoadScene(const std::string& name) {
  // A name already waiting means the callback is queued, so only the name is replaced: asking for
  // A and then B in one frame loads just B.
  const bool pending = !requested_.empty();
  requested_ = name;
  if (pending) return;
  world_.RunAtEndOfFrame([this] {
    // Taken out and cleared before loading, so that a LoadScene call made while the scene loads
    // queues a callback of its own.
    const std::string next = std::move(requested_);
    requested_.clear();
    LoadSceneNow(next);
  });
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
    throw SceneDataError("no scene with build index " + std::to_string(buildIndex));
  LoadScene(buildList_[static_cast<std::size_t>(buildIndex)]);
}

void SceneManager::UnloadActiveScene() {
  // Detached first, so that a copy instantiated while the objects are being destroyed is not
  // injected from a container about to be disposed.
  world_.SetSceneContainer(nullptr);
  world_.DestroyImmediateAll(true);
  if (sceneContainer_) {
    sceneContainer_->Dispose();
    sceneContainer_.reset();
  }
  activeName_.clear();
}

void SceneManager::LoadSceneNow(const std::string& name) {
  if (!IsSceneName(assets_.root(), name)) throw SceneDataError(UnknownSceneMessage(assets_.root(), name));
  // Read the whole file first: a bad file leaves the running scene untouched.
  const std::string file = ScenePath(name);
  BuiltObjects built = LoadSceneFile(assets_, file);
  // Must come before the unload, which clears activeName_.
  previousName_ = activeName_;
  UnloadActiveScene();
  activeName_ = name;
  sceneContainer_ = std::make_unique<Container>(&appContainer_);
  world_.SetSceneContainer(sceneContainer_.get());

  std::vector<GameObject*> sceneRoots = built.roots;
  std::vector<GameObject*> made;  // copies made through the container by installers
  std::vector<BoundInScene*> services;
  std::vector<Installer*> installers;
  std::vector<Component*> sceneComponents;  // taken before installers add copies of their own
  for (GameObject* root : sceneRoots) {
    for (BoundInScene* service : root->GetComponentsInChildren<BoundInScene>(true)) services.push_back(service);
    for (Installer* installer : root->GetComponentsInChildren<Installer>(true)) installers.push_back(installer);
    for (Component* c : root->GetComponentsInChildren<Component>(true)) sceneComponents.push_back(c);
  }
  // Ownership passes to the world here. The pointers gathered above stay valid because only the
  // unique_ptrs move, not the objects.
  world_.Adopt(std::move(built.objects), false);

  for (BoundInScene* service : services) BindOrFail(file, *service, *sceneContainer_);
  // While staging, copies that installers make through InstantiateInjected are collected in made
  // instead of waking before the scene is ready.
  sceneContainer_->BeginStaging(&made);
  for (Installer* installer : installers)
    InjectOrFail(file, *installer, [&] { installer->InstallBindings(*sceneContainer_); });
  sceneContainer_->EndStaging();
  // Runs after all the installers, so a component may depend on a service bound by any of them,
  // whatever their order in the file.
  for (Component* c : sceneComponents) InjectOrFail(file, *c, [&] { sceneContainer_->Inject(*c); });

  // Staged copies were injected when they were made, so they only need to wake with the scene.
  sceneRoots.insert(sceneRoots.end(), made.begin(), made.end());
  onSceneBuilt.Raise(name);
  world_.Wake(sceneRoots);
}

}  // namespace engine
