#include "engine/app/Application.h"

#include <chrono>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/math/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
Application* g_current = nullptr;
}

Application::Application(RunOptions options) : options_(std::move(options)) { g_current = this; }

Application::~Application() {
  Shutdown();
  if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }
Container& Application::appContainer() { return *appContainer_; }
World& Application::world() { return *world_; }
SceneManager& Application::scenes() { return *scenes_; }

void Application::Start() {
  if (!options_.dataDir.empty()) DataFolder::SetPath(options_.dataDir);
  Log::OpenFile(DataFolder::Path() + "/towncat.log");
  if (options_.seeded) Random::InitState(options_.seed);

  assets_ = std::make_unique<Assets>(options_.assetsDir.empty() ? Assets::DefaultRoot() : options_.assetsDir);
  const ProjectSettings project = ProjectSettings::Load(*assets_);
  world_ = std::make_unique<World>();
  appContainer_ = std::make_unique<Container>();
  if (!project.contextTemplate.empty()) BuildAppContainer(project.contextTemplate);
  scenes_ = std::make_unique<SceneManager>(*world_, *assets_, *appContainer_, project.scenes);
  started_ = true;
  scenes_->LoadSceneNow(options_.scene.empty() ? project.scenes.front() : options_.scene);
}

void Application::BuildAppContainer(const std::string& contextTemplate) {
  auto copies = CloneTree(assets_->GetTemplate(contextTemplate).root());
  GameObject* root = copies.front().get();
  world_->Adopt(std::move(copies), false);
  world_->DontDestroyOnLoad(root);
  for (Installer* installer : root->GetComponentsInChildren<Installer>(true)) installer->InstallBindings(*appContainer_);
  appContainer_->Inject(*root);
  world_->Wake({root});
}

void Application::Frame() {
  const auto begin = std::chrono::steady_clock::now();
  world_->Step(options_.dt);
  const auto end = std::chrono::steady_clock::now();
  stats_.frameMs.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
  ++stats_.frames;
  stats_.gameTime = world_->clock().time;
}

void Application::RunFrames() {
  while (!quitRequested_ && (options_.seconds <= 0 || world_->clock().time + 1e-9 < options_.seconds)) Frame();
}

void Application::Shutdown() {
  if (shutDown_ || !started_) return;
  shutDown_ = true;
  stats_.scene = scenes_->activeSceneName();
  scenes_->UnloadActiveScene();
  world_->DestroyImmediateAll(false);
  appContainer_->Dispose();
  Log::CloseFile();
}

}  // namespace engine
